// The floor of a frame: three layers over the whole canvas (one opaque,
// two blended, as the table, a panel and the pieces over it are at most)
// each animation frame; window.floorFrames counts them.
'use strict';

window.floorFrames = 0;
Floor.picture().then(function () {
    var gl = Floor.gl;
    gl.viewport(0, 0, gl.canvas.width, gl.canvas.height);
    function frame() {
        Floor.layer(1);
        Floor.layer(0.5);
        Floor.layer(0.5);
        window.floorFrames += 1;
        requestAnimationFrame(frame);
    }
    requestAnimationFrame(frame);
});
