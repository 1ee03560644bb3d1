// One plain HTTP request, its path sent as written: fetch() would tidy a
// `../` or `%2e%2e/` away before it left, and those are what a test of a
// server's folder must send. Answers {status, type, headers, body}.

import { request } from 'node:http';

export function get(url, method = 'GET') {
  return new Promise((resolve, reject) => {
    request(url, { method }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () =>
        resolve({
          status: response.statusCode,
          type: response.headers['content-type'],
          headers: response.headers,
          body: Buffer.concat(chunks),
        }),
      );
    })
      .on('error', reject)
      .end();
  });
}
