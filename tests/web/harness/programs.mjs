// The programs the harness starts: where they are (on PATH, or in a
// variable that names another one, as Debian installs them), and how one
// that runs is stopped.

import { execFileSync } from 'node:child_process';
import { rm } from 'node:fs/promises';

export function findProgram(command, variable, debianPackage) {
  if (process.env[variable]) return process.env[variable];
  try {
    return execFileSync('sh', ['-c', 'command -v "$1"', 'sh', command], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error(`no ${command} found: install the Debian package ${debianPackage}, or set ${variable} to its path`);
  }
}

// A started child's stop(): ends it, unless it has ended already (or never
// started), and resolves once it is gone.
export function stopperOf(child) {
  const exited = new Promise((resolve) => {
    child.once('exit', resolve);
    child.once('error', resolve);
  });
  return async () => {
    if (child.exitCode === null && child.signalCode === null) child.kill();
    await exited;
  };
}

// The last things a child wrote on `stream`, to say why it stopped.
export function lastWordsOf(stream) {
  let words = '';
  stream.on('data', (chunk) => {
    words = (words + chunk).slice(-2000);
  });
  return () => words;
}

// Removes a browser's own folder; a browser's helper processes may still be
// writing into it (a shader cache) for a moment after the browser has gone.
export function removeFolder(folder) {
  return rm(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// Runs every step of a shutdown, in order, even when one fails; then throws
// the first failure.
export async function runAll(steps) {
  let failure = null;
  for (const step of steps) {
    try {
      await step();
    } catch (error) {
      failure ??= error;
    }
  }
  if (failure) throw failure;
}
