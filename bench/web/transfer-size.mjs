#!/usr/bin/env node
// node bench/web/transfer-size.mjs SITE: what a first visit to the site in
// the folder SITE transfers, when a static host compresses what it can:
// text, wasm and fonts with gzip -9 and with brotli (each host does one or
// the other), pictures and MP3 as they are. The resource packages
// (vellix-*.data) travel as they are too (a host sends them as
// application/octet-stream, which it does not compress); what is inside
// them is counted by kind: pictures, sounds, and the templates and lists as
// text.
//
// The service worker keeps every file of the site's list (vellix-site.js)
// on the first visit but the packages of the other language, which a player
// downloads only when the game shows that language: so a first visit is
// counted for each language, the page's list, the worker and the files of
// the list, and the targets are judged on gzip, the one every host has, for
// the larger one. The install dialog's screenshots are in the site but in no
// list: a browser fetches them only to show that dialog.

import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const TARGETS = { all: 1_300_000, code: 1_000_000 };

// Kinds by extension; `compressed` kinds travel compressed.
const KINDS = {
  '.wasm': { group: 'code', compressed: true },
  '.js': { group: 'code', compressed: true },
  '.mjs': { group: 'code', compressed: true },
  '.woff2': { group: 'fonts', compressed: true },
  '.png': { group: 'pictures', compressed: false },
  '.webp': { group: 'pictures', compressed: false },
  '.mp3': { group: 'sounds', compressed: false },
};
const OTHER = { group: 'text', compressed: true };
const PACKAGE = '.data';
const SITE_LIST = 'vellix-site.js';
const WORKER = 'service-worker.js';
export const GROUPS = ['code', 'pictures', 'sounds', 'fonts', 'text'];

function filesBelow(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? filesBelow(file) : entry.isFile() ? [file] : [];
  });
}

const asStored = (group, size) => ({ group, raw: size, gzip: size, brotli: size });

function measureBytes(name, bytes) {
  const kind = KINDS[path.extname(name).toLowerCase()] ?? OTHER;
  if (!kind.compressed) return asStored(kind.group, bytes.length);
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

// A resource package ("VXPK", the index's length, the index, the files) as
// the parts it carries, each travelling as stored; the header and index
// count as text.
export function packageParts(bytes) {
  if (bytes.length < 8 || bytes.subarray(0, 4).toString('latin1') !== 'VXPK') return null;
  const length = bytes.readUInt32LE(4);
  const index = JSON.parse(bytes.subarray(8, 8 + length).toString('utf8'));
  return [asStored('text', 8 + length), ...index.map(([file, size]) => asStored(KINDS[path.extname(file)]?.group ?? 'text', size))];
}

// Each file of the site as [{group, raw, gzip, brotli}] (a package as its
// parts).
export function measureFile(file) {
  const bytes = readFileSync(file);
  return (path.extname(file) === PACKAGE && packageParts(bytes)) || [measureBytes(file, bytes)];
}

// The site's list, when the site has one: {packages: {name: {file, language}}}.
function siteList(site) {
  try {
    const text = readFileSync(path.join(site, SITE_LIST), 'utf8');
    return JSON.parse(text.slice(text.indexOf('{'), text.lastIndexOf('}') + 1));
  } catch {
    return null;
  }
}

const empty = () => ({ files: 0, raw: 0, gzip: 0, brotli: 0 });

function sumUp(files) {
  const groups = Object.fromEntries(GROUPS.map((group) => [group, empty()]));
  const total = empty();
  for (const entry of files) {
    total.files += 1;
    for (const part of entry.parts) {
      const sum = groups[part.group];
      sum.files += 1;
      for (const sums of [sum, total]) {
        sums.raw += part.raw;
        sums.gzip += part.gzip;
        sums.brotli += part.brotli;
      }
    }
  }
  return { files, groups, total };
}

// {visits: {language (or 'all'): {files, groups, total}}, files: [...]}: a
// first visit in each language the site has.
export function measureSite(site) {
  if (!statSync(site, { throwIfNoEntry: false })?.isDirectory()) throw new Error(`${site} is not a folder`);
  const files = filesBelow(site).map((file) => {
    const parts = measureFile(file);
    const sum = (key) => parts.reduce((total, part) => total + part[key], 0);
    return { file: path.relative(site, file), parts, raw: sum('raw'), gzip: sum('gzip'), brotli: sum('brotli') };
  });
  const list = siteList(site);
  const packages = Object.values(list?.packages ?? {});
  const languageOf = (file) => packages.find((entry) => entry.file === file)?.language ?? null;
  const languages = [...new Set(packages.map((entry) => entry.language).filter(Boolean))];
  const visited = (file) => !list?.sizes || file in list.sizes || [SITE_LIST, WORKER].includes(file);
  const visits = {};
  for (const language of languages.length ? languages : ['all']) {
    visits[language] = sumUp(files.filter((entry) => visited(entry.file)
      && [null, language].includes(languageOf(entry.file))));
  }
  return { visits, files };
}

// The visit that transfers the most.
export function largestVisit(measured) {
  return Object.entries(measured.visits).sort((a, b) => b[1].total.gzip - a[1].total.gzip)[0];
}

export function verdicts(measured) {
  const [language, visit] = largestVisit(measured);
  const judge = (name, bytes, target) => ({ name, language, bytes, target, met: bytes <= target });
  return [judge('all', visit.total.gzip, TARGETS.all), judge('code', visit.groups.code.gzip, TARGETS.code)];
}

const kB = (bytes) => `${(bytes / 1000).toLocaleString('en', { maximumFractionDigits: 1, minimumFractionDigits: 1 })} kB`;

export function report(measured, { largest = 8 } = {}) {
  const row = (cells) => `| ${cells.join(' | ')} |`;
  const lines = [];
  for (const [language, visit] of Object.entries(measured.visits)) {
    lines.push(`first visit (${language}):`, row(['what', 'files', 'as stored', 'gzip -9', 'brotli']),
      row(['---', '---:', '---:', '---:', '---:']));
    for (const group of GROUPS) {
      const sum = visit.groups[group];
      lines.push(row([group, sum.files, kB(sum.raw), kB(sum.gzip), kB(sum.brotli)]));
    }
    const total = visit.total;
    lines.push(row(['**first visit**', total.files, kB(total.raw), `**${kB(total.gzip)}**`, `**${kB(total.brotli)}**`]), '');
  }
  lines.push('largest files (gzip -9):');
  for (const entry of [...measured.files].sort((a, b) => b.gzip - a.gzip).slice(0, largest)) {
    lines.push(`  ${kB(entry.gzip).padStart(10)}  ${entry.file}`);
  }
  lines.push('');
  for (const verdict of verdicts(measured)) {
    lines.push(`${verdict.name} (${verdict.language}): ${kB(verdict.bytes)} of at most ${kB(verdict.target)}: `
      + `${verdict.met ? 'met' : 'NOT met'}`);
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
