// A static server for one folder, on 127.0.0.1, for trying the site by hand
// (`node tools/serve/server.mjs --port 8080 FOLDER`, what scripts/web.sh
// runs) and for the web tests. It needs nothing but node itself.
// It sends every kind of file the site has with its proper type (a .wasm
// must come as application/wasm to be compiled while it streams in), counts
// the bytes it serves, and can be switched offline, when it refuses every
// request as an unreachable network would, so a service worker can be
// tested.

import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.mp3': 'audio/mpeg',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};
const FALLBACK_TYPE = 'application/octet-stream';

// The file below `root` that a request's path names, or null when the path
// is malformed or leads outside the folder.
export function resolveInside(root, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  const inside = path.relative(root, file);
  if (inside.startsWith('..') || path.isAbsolute(inside)) return null;
  return decoded.endsWith('/') ? path.join(file, 'index.html') : file;
}

export async function startServer({ root, port = 0, host = '127.0.0.1' }) {
  const folder = path.resolve(root);
  const stats = { bytes: 0, requests: [] };
  let offline = false;

  const server = createServer(async (request, response) => {
    if (offline) {
      request.socket.destroy();
      return;
    }
    stats.requests.push(request.url);
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = resolveInside(folder, request.url);
    const found = file && (await stat(file).catch(() => null));
    if (!found || !found.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': CONTENT_TYPES[path.extname(file).toLowerCase()] ?? FALLBACK_TYPE,
      'Content-Length': found.size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    const stream = createReadStream(file);
    stream.on('data', (chunk) => {
      stats.bytes += chunk.length;
    });
    stream.on('error', () => response.destroy());
    stream.pipe(response);
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  const address = server.address();
  return {
    url: `http://${host}:${address.port}/`,
    port: address.port,
    root: folder,
    // Bytes of file bodies served since the start or the last reset.
    get bytesServed() {
      return stats.bytes;
    },
    // Request paths served (not those refused offline), in order.
    get requests() {
      return [...stats.requests];
    },
    resetCounts() {
      stats.bytes = 0;
      stats.requests = [];
    },
    setOffline(value) {
      offline = Boolean(value);
    },
    close() {
      server.closeAllConnections?.();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}

function parseCommandLine(args) {
  const usage = 'usage: node tools/serve/server.mjs [--port N] [--host ADDRESS] FOLDER';
  const options = { port: 8080, host: '127.0.0.1', root: null };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port' || args[i] === '--host') {
      const value = args[++i];
      if (value === undefined) throw new Error(`${args[i - 1]} needs a value\n${usage}`);
      options[args[i - 1].slice(2)] = value;
    } else if (args[i].startsWith('-') || options.root !== null) {
      throw new Error(`unexpected argument '${args[i]}'\n${usage}`);
    } else {
      options.root = args[i];
    }
  }
  const port = Number(options.port);
  if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`bad port '${options.port}'\n${usage}`);
  if (options.root === null) throw new Error(`no folder given\n${usage}`);
  return { ...options, port };
}

async function main() {
  let options;
  try {
    options = parseCommandLine(process.argv.slice(2));
    const found = await stat(options.root).catch(() => null);
    if (!found?.isDirectory()) throw new Error(`${options.root} is not a folder`);
  } catch (error) {
    console.error(`server: ${error.message}`);
    process.exit(2);
  }
  const server = await startServer(options);
  console.log(`serving ${server.root} on ${server.url} (Ctrl+C stops)`);
  const stop = () => server.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  await main();
}
