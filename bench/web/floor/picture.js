// The floor of a start: the page, its context and one picture on screen.
// window.floorDrawn is the time the picture was drawn, as the game's
// Module.vellixFirstDrawn is.
'use strict';

Floor.picture().then(function () {
    Floor.gl.viewport(0, 0, Floor.gl.canvas.width, Floor.gl.canvas.height);
    Floor.layer(1);
    window.floorDrawn = performance.now();
    Floor.keepForOffline();
});
