// WebKit's pages see a site through a copy of it: a local server in front
// of the site's own that passes every request and answer through as they
// are, except that each HTML page gets in-page.js as its first script, so
// the harness can read the console and run scripts before the page's own,
// and that the copy itself takes the console lines a page hands over as it
// leaves (POST /__vellix-harness/console?tab=NAME), kept for the harness
// by the tab's name.
// The site's offline worker knows each file by its size and SHA-256 and
// refuses a copy that differs: the copy hands it a list in which the pages
// are described as the copy serves them, so that the worker keeps them as it
// keeps the site's own.
// The copy has an origin of its own, the same for every page of one
// browser, so the pages share storage, locks and the service worker as
// they would on the site; WebKitPage.url() names the site's address. A site
// that is unreachable (the harness server set offline) is unreachable
// through the copy too.

import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createServer, request as httpRequest } from 'node:http';

const IN_PAGE = readFileSync(new URL('./in-page.js', import.meta.url), 'utf8');
const IN_PAGE_TAG = `<script>${IN_PAGE}</script>`;

// The HTML with the harness's script first: right after <head>, or at the
// very start when the page has no head of its own.
export function withInPageScript(html) {
  const head = /<head(\s[^>]*)?>/i.exec(html);
  if (!head) return IN_PAGE_TAG + html;
  const at = head.index + head[0].length;
  return html.slice(0, at) + IN_PAGE_TAG + html.slice(at);
}

const HANDED_OVER = '/__vellix-harness/console';

// The worker's list of the site's files, on a line of its own.
const FILE_LIST = /^var SITE = (\{.*\});$/m;
const isPageFile = (file) => file === './' || file.endsWith('.html');

// The body of `file` on the site, as the copy serves it.
function fetchFromSite(site, file) {
  return new Promise((resolve, reject) => {
    httpRequest(new URL(file, site), { method: 'GET' }, (answer) => {
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('error', reject);
      answer.on('end', () => {
        const body = Buffer.concat(chunks);
        resolve(/^text\/html/i.test(answer.headers['content-type'] ?? '')
          ? Buffer.from(withInPageScript(body.toString('utf8'))) : body);
      });
    }).on('error', reject).end();
  });
}

// The worker's script with its list saying the pages' sizes and hashes as
// the copy serves them; any other script as it is.
export async function withCopiedPagesListed(script, site) {
  const listed = FILE_LIST.exec(script);
  if (!listed) return script;
  const list = JSON.parse(listed[1]);
  for (const file of Object.keys(list.files ?? {}).filter(isPageFile)) {
    const page = await fetchFromSite(site, file);
    list.files[file] = { ...list.files[file], size: page.length, sha256: createHash('sha256').update(page).digest('hex') };
  }
  return script.replace(FILE_LIST, () => `var SITE = ${JSON.stringify(list)};`);
}

export async function startPageCopy(siteOrigin) {
  const site = new URL(siteOrigin);
  const handedOver = new Map(); // a tab's name -> the lines its pages left
  const server = createServer((request, response) => {
    const asked = new URL(request.url, 'http://copy');
    if (asked.pathname === HANDED_OVER && request.method === 'POST') {
      takeLines(request, response, handedOver, asked.searchParams.get('tab'));
      return;
    }
    const headers = { ...request.headers, host: site.host };
    delete headers['accept-encoding']; // pages come back as plain text, to be read
    const forwarded = httpRequest(new URL(request.url, site), { method: request.method, headers }, (answer) => {
      const type = answer.headers['content-type'] ?? '';
      const isPage = /^text\/html/i.test(type) && request.method !== 'HEAD';
      const isScript = /javascript/i.test(type) && request.method !== 'HEAD' && answer.statusCode === 200;
      if (!isPage && !isScript) {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
        return;
      }
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('error', () => response.destroy());
      answer.on('end', async () => {
        const text = Buffer.concat(chunks).toString('utf8');
        let body;
        try {
          body = Buffer.from(isPage ? withInPageScript(text) : await withCopiedPagesListed(text, site));
        } catch {
          response.destroy();
          return;
        }
        response.writeHead(answer.statusCode, { ...answer.headers, 'content-length': body.length });
        response.end(body);
      });
    });
    forwarded.on('error', () => request.socket.destroy());
    request.pipe(forwarded);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    siteOrigin: site.origin,
    // The console lines that the tab's pages handed over as they left, once.
    linesLeftBy(tab) {
      const lines = handedOver.get(tab) ?? [];
      handedOver.delete(tab);
      return lines;
    },
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}

function takeLines(request, response, handedOver, tab) {
  const chunks = [];
  request.on('data', (chunk) => chunks.push(chunk));
  request.on('end', () => {
    try {
      const lines = JSON.parse(Buffer.concat(chunks).toString('utf8'));
      if (!Array.isArray(lines) || !tab) throw new Error('not a tab\'s lines');
      handedOver.set(tab, [...(handedOver.get(tab) ?? []), ...lines]);
      response.writeHead(204).end();
    } catch (error) {
      response.writeHead(400, { 'Content-Type': 'text/plain; charset=utf-8' }).end(`${error.message}\n`);
    }
  });
}
