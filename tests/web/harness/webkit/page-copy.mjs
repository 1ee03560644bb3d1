// WebKit's pages see a site through a copy of it: a local server in front
// of the site's own that passes every request and answer through as they
// are, except that each HTML page gets in-page.js as its first script, so
// the harness can read the console and run scripts before the page's own,
// and that the copy itself takes the console lines a page hands over as it
// leaves (POST /__vellix-harness/console?tab=NAME), kept for the harness
// by the tab's name.
// The copy has an origin of its own, the same for every page of one
// browser, so the pages share storage, locks and the service worker as
// they would on the site; WebKitPage.url() names the site's address. A site
// that is unreachable (the harness server set offline) is unreachable
// through the copy too.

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
      const isPage = /^text\/html/i.test(answer.headers['content-type'] ?? '') && request.method !== 'HEAD';
      if (!isPage) {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
        return;
      }
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('error', () => response.destroy());
      answer.on('end', () => {
        const page = Buffer.from(withInPageScript(Buffer.concat(chunks).toString('utf8')));
        response.writeHead(answer.statusCode, { ...answer.headers, 'content-length': page.length });
        response.end(page);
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
