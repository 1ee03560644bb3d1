#!/usr/bin/env node
// node bench/web/transfer-size.mjs SITE: what a first visit to the site in
// the folder SITE transfers, when a static host compresses what it can:
// text, wasm and fonts with gzip -9 and with brotli (each host does one or
// the other), pictures and MP3 as they are. The service worker caches the
// whole site on the first visit, so every file of the folder counts. The
// targets are judged on gzip, the one every host has.

import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const TARGETS = { all: 3_000_000, code: 1_000_000 };

// Kinds by extension; `compressed` kinds travel compressed.
const KINDS = {
  '.wasm': { group: 'code', compressed: true },
  '.js': { group: 'code', compressed: true },
  '.mjs': { group: 'code', compressed: true },
  '.woff2': { group: 'fonts', compressed: true },
  '.png': { group: 'pictures', compressed: false },
  '.mp3': { group: 'sounds', compressed: false },
};
const OTHER = { group: 'text', compressed: true };
export const GROUPS = ['code', 'pictures', 'sounds', 'fonts', 'text'];

function filesBelow(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesBelow(file) : entry.isFile() ? [file] : [];
  });
}

export function measureFile(file) {
  const kind = KINDS[path.extname(file).toLowerCase()] ?? OTHER;
  const bytes = readFileSync(file);
  if (!kind.compressed) return { group: kind.group, raw: bytes.length, gzip: bytes.length, brotli: bytes.length };
  // A host sends a file as it is when compressing does not make it smaller.
  const gzip = Math.min(bytes.length, gzipSync(bytes, { level: 9 }).length);
  const brotli = Math.min(
    bytes.length,
    brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }).length,
  );
  return { group: kind.group, raw: bytes.length, gzip, brotli };
}

// {files: [{file, group, raw, gzip, brotli}], groups: {name: {files, raw, gzip, brotli}}, total: {...}}
export function measureSite(site) {
  if (!statSync(site, { throwIfNoEntry: false })?.isDirectory()) throw new Error(`${site} is not a folder`);
  const files = filesBelow(site).map((file) => ({ file: path.relative(site, file), ...measureFile(file) }));
  const empty = () => ({ files: 0, raw: 0, gzip: 0, brotli: 0 });
  const groups = Object.fromEntries(GROUPS.map((group) => [group, empty()]));
  const total = empty();
  for (const entry of files) {
    for (const sum of [groups[entry.group], total]) {
      sum.files += 1;
      sum.raw += entry.raw;
      sum.gzip += entry.gzip;
      sum.brotli += entry.brotli;
    }
  }
  return { files, groups, total };
}

export function verdicts(measured) {
  const judge = (name, bytes, target) => ({ name, bytes, target, met: bytes <= target });
  return [judge('all', measured.total.gzip, TARGETS.all), judge('code', measured.groups.code.gzip, TARGETS.code)];
}

const kB = (bytes) => `${(bytes / 1000).toLocaleString('en', { maximumFractionDigits: 1, minimumFractionDigits: 1 })} kB`;

export function report(measured, { largest = 8 } = {}) {
  const row = (cells) => `| ${cells.join(' | ')} |`;
  const lines = [row(['what', 'files', 'as stored', 'gzip -9', 'brotli']), row(['---', '---:', '---:', '---:', '---:'])];
  for (const group of GROUPS) {
    const sum = measured.groups[group];
    lines.push(row([group, sum.files, kB(sum.raw), kB(sum.gzip), kB(sum.brotli)]));
  }
  const total = measured.total;
  lines.push(row(['**first visit**', total.files, kB(total.raw), `**${kB(total.gzip)}**`, `**${kB(total.brotli)}**`]));
  lines.push('', `largest files (gzip -9):`);
  for (const entry of [...measured.files].sort((a, b) => b.gzip - a.gzip).slice(0, largest)) {
    lines.push(`  ${kB(entry.gzip).padStart(10)}  ${entry.file}`);
  }
  lines.push('');
  for (const verdict of verdicts(measured)) {
    lines.push(`${verdict.name}: ${kB(verdict.bytes)} of at most ${kB(verdict.target)}: ${verdict.met ? 'met' : 'NOT met'}`);
  }
  return lines.join('\n');
}

function main() {
  const site = process.argv[2];
  if (!site || process.argv.length > 3) {
    console.error('usage: node bench/web/transfer-size.mjs SITE');
    process.exit(2);
  }
  try {
    console.log(report(measureSite(site)));
  } catch (error) {
    console.error(`transfer-size: ${error.message}`);
    process.exit(2);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();
