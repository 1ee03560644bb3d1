// A virtual X display of its own, for what needs one: the desktop game in
// the renderer test, Firefox's WebGL 2 (headless Firefox draws WebGL 2 only
// with a display) and WebKit's MiniBrowser. Xvfb picks a free display
// number itself (-displayfd), so runs side by side never meet.

import { spawn } from 'node:child_process';

import { lastWordsOf, stopperOf } from './programs.mjs';

export async function startXvfb({ screen = '1280x1024x24' } = {}) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const stop = stopperOf(server);
  const complaint = lastWordsOf(server.stderr);
  const display = await new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(':' + text.trim());
    });
    server.once('error', (error) =>
      reject(new Error(`Xvfb cannot start (${error.message}): install the Debian package xvfb`)),
    );
    server.once('exit', () => reject(new Error(`Xvfb stopped before it gave a display:\n${complaint()}`)));
  });
  return { display, stop };
}
