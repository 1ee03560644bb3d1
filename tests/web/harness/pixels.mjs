// Colours read from what the page shows: a screenshot of the viewport in
// device pixels, read at CSS pixel points, averaged over a small square so
// that anti-aliasing and the renderer's rounding do not decide a test.

import { PNG } from 'pngjs';

export class Screenshot {
  static async take(page) {
    const viewport = page.viewport();
    const png = PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png' })));
    return new Screenshot(png, png.width / viewport.width);
  }

  constructor(png, scale) {
    this.png = png;
    this.scale = scale; // device pixels per CSS pixel
  }

  // The mean {r, g, b, a} (0 … 255) of the `size` × `size` CSS pixel square
  // centred on the CSS point (x, y).
  at(x, y, size = 3) {
    const half = (size * this.scale) / 2;
    const left = Math.max(0, Math.round(x * this.scale - half));
    const top = Math.max(0, Math.round(y * this.scale - half));
    const right = Math.min(this.png.width, Math.round(x * this.scale + half));
    const bottom = Math.min(this.png.height, Math.round(y * this.scale + half));
    if (right <= left || bottom <= top) throw new Error(`(${x}, ${y}) lies outside the screenshot`);
    const sum = [0, 0, 0, 0];
    for (let row = top; row < bottom; ++row) {
      for (let column = left; column < right; ++column) {
        const offset = (row * this.png.width + column) * 4;
        for (let channel = 0; channel < 4; ++channel) sum[channel] += this.png.data[offset + channel];
      }
    }
    const count = (right - left) * (bottom - top);
    const [r, g, b, a] = sum.map((value) => Math.round(value / count));
    return { r, g, b, a };
  }
}

export async function pixelAt(page, x, y, size = 3) {
  return (await Screenshot.take(page)).at(x, y, size);
}

// Whether each channel of `actual` is within `tolerance` of `expected`
// ({r, g, b} and optionally a).
export function isColourNear(actual, expected, tolerance = 8) {
  return ['r', 'g', 'b', 'a'].every(
    (channel) => expected[channel] === undefined || Math.abs(actual[channel] - expected[channel]) <= tolerance,
  );
}
