// A W3C WebDriver session over plain HTTP, the protocol WebKitWebDriver
// speaks (WebDriver Classic: no events, no console). A session has one
// current window, which every command for a page acts on, and which even
// the session's own commands (a new window) need open, so the commands run
// one at a time, each preceded by a switch to its page's window (or to the
// session's home window, which stays open) when another one was current.

// A session that is no longer there means MiniBrowser has gone (its web
// process has been seen to crash inside JavaScriptCore, now and then, on a
// loaded machine): the message says so in words other-engines.sh knows.
export const BROWSER_GONE = "WebKit's browser has gone";

export class WebDriverError extends Error {
  constructor(command, { error, message }) {
    const gone = error === 'invalid session id' ? ` (${BROWSER_GONE}: see the system log for a crash)` : '';
    super(`WebKit: ${command} failed: ${error}${message ? `: ${message}` : ''}${gone}`);
    this.code = error;
  }
}

// How long one command may take before the driver is taken to be stuck;
// a page load and a script have their own, shorter, session timeouts.
const COMMAND_TIMEOUT_MS = 120000;

export class WebDriverSession {
  // A new session on the driver at `driverUrl` ("http://127.0.0.1:PORT/").
  static async create(driverUrl, capabilities) {
    const value = await send(driverUrl, 'POST', 'session', { capabilities });
    return new WebDriverSession(driverUrl, value.sessionId, value.capabilities);
  }

  constructor(driverUrl, id, capabilities) {
    this.driverUrl = driverUrl;
    this.path = `session/${id}`;
    this.capabilities = capabilities;
    this.currentWindow = null;
    this.homeWindow = null;
    this.queue = Promise.resolve();
  }

  // Runs one command in `window` (a window handle, or null for a command of
  // the whole session) once the commands before it are done; resolves with
  // its value.
  run(window, method, path, body) {
    const command = async () => {
      const target = window ?? (this.currentWindow ? null : this.homeWindow);
      if (target && target !== this.currentWindow) {
        await send(this.driverUrl, 'POST', `${this.path}/window`, { handle: target });
        this.currentWindow = target;
      }
      return send(this.driverUrl, method, `${this.path}${path}`, body);
    };
    const result = this.queue.then(command);
    this.queue = result.catch(() => {});
    return result;
  }

  // The current window is gone (closed): the next command switches first.
  forgetWindow(window) {
    if (this.currentWindow === window) this.currentWindow = null;
  }

  delete() {
    return this.run(null, 'DELETE', '', undefined);
  }
}

async function send(driverUrl, method, path, body) {
  const command = `${method} /${path}`;
  let response;
  try {
    response = await fetch(new URL(path, driverUrl), {
      method,
      headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(COMMAND_TIMEOUT_MS),
    });
  } catch (error) {
    throw new WebDriverError(command, { error: 'no answer', message: error.cause?.message ?? error.message });
  }
  const text = await response.text();
  let answer;
  try {
    answer = JSON.parse(text);
  } catch {
    throw new WebDriverError(command, { error: `HTTP ${response.status}`, message: text.slice(0, 200) });
  }
  if (!response.ok) throw new WebDriverError(command, answer.value ?? {});
  return answer.value;
}
