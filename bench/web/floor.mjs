// The floor pages (floor/), served as a site of their own beside the game:
// one that makes a WebGL context and draws one picture (the floor of a
// start), and one that draws three full-screen layers a frame (the floor of
// a frame). Their picture is the game's own title background, taken from
// the site's first package, so both pages decode and draw the same bytes.
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../tests/web/harness/index.mjs';

const FLOOR = path.join(path.dirname(fileURLToPath(import.meta.url)), 'floor');
const PICTURE = 'Textures/Title/Bg_en';

// A file out of one of the site's resource packages ("VXPK", the index's
// length, the index, the files).
export function fromPackage(bytes, wanted) {
  const length = bytes.readUInt32LE(4);
  let at = 8 + length;
  for (const [file, size] of JSON.parse(bytes.subarray(8, at).toString('utf8'))) {
    if (file === wanted) return bytes.subarray(at, at + size);
    at += size;
  }
  return null;
}

function titlePicture(site) {
  const pictures = readdirSync(site).filter((name) => name.endsWith('.data'));
  for (const name of pictures) {
    const bytes = readFileSync(path.join(site, name));
    const found = fromPackage(bytes, `${PICTURE}.webp`) || fromPackage(bytes, `${PICTURE}.png`);
    if (found) return found;
  }
  throw new Error(`no package of ${site} holds ${PICTURE}`);
}

// {url, close()}: the floor pages on a server of their own.
export async function startFloor(site) {
  const folder = mkdtempSync(path.join(tmpdir(), 'vellix-floor-'));
  cpSync(FLOOR, folder, { recursive: true });
  writeFileSync(path.join(folder, 'picture.webp'), titlePicture(site));
  const server = await startServer({ root: folder });
  return {
    url: server.url,
    async close() {
      await server.close();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
