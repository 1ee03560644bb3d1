// Where a world point of the game (design units, y up, (0, 0) the middle of
// the 1080 x 1920 design area) lies on a phone page, in CSS points: the same
// screen and camera fit as the game's own (a canvas no wider than 9:16 at
// start, half-height 960 or more), so tests can tap a card where it shows.
export function worldToPage(viewport) {
    const ratio = viewport.deviceScaleFactor || 1;
    const canvasWidth = Math.round(viewport.width * ratio);
    const canvasHeight = Math.round(viewport.height * ratio);
    const screenWidth = Math.min(canvasWidth, Math.floor(canvasHeight * 9 / 16));
    const screenHeight = canvasHeight;
    const aspect = screenWidth / screenHeight;
    const halfHeight = 0.5625 > aspect ? 0.5625 / aspect * 960 : 960;
    const pixelsPerUnit = screenHeight / (2 * halfHeight);
    const left = Math.floor((canvasWidth - screenWidth) / 2);
    const point = (x, y) => ({
        x: (left + screenWidth / 2 + x * pixelsPerUnit) / ratio,
        y: (screenHeight / 2 - y * pixelsPerUnit) / ratio,
    });
    point.halfWidth = halfHeight * aspect;
    point.halfHeight = halfHeight;
    return point;
}

// What the colours on the table mean to a player (as the desktop's
// end-to-end test reads them).
export const looks = {
    cloth: (p) => p.g > p.r + 25 && p.g > p.b,
    cardFace: (p) => p.r > 215 && p.g > 215 && p.b > 215,
    cardBack: (p) => p.b > p.r + 40,
    gold: (p) => p.r > 190 && p.g > 130 && p.b < 170 && p.r > p.b + 60,
    paper: (p) => p.r > 225 && p.g > 215 && p.b > 170 && !(p.g > p.r + 25 && p.g > p.b),
    advert: (p) => p.b > p.r + 25 && p.b > p.g && p.r < 120,
};
