// Driving the browser game in Chromium by touch, as a phone's player does: the server, the
// page's reported state, the scene as the game dumps it, fingers through the DevTools protocol.
// The browser test (browser-test.mjs) and the whole-story play (play-story.mjs) stand on it.
//
//   const { server, url } = await startServer('build-web');
//   const page = await openGame(context, url + '?seed=1&pinclock=1', viewport);
//   const fingers = new Fingers(page, await pointScale(page));
//   await tapButton(page, fingers, 'Yes');       // the first shown button calling Yes
//
// Every wait is for a state the page reports, with a generous deadline.
import { spawn } from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../../..');
export const LONG = 120000; // ms: a generous deadline for anything the game does by itself

export function expect(condition, message) {
  if (!condition) throw new Error(message);
}

// ---- the server ---------------------------------------------------------------------------------
export function startServer(site) {
  const server = spawn('python3', [path.join(root, 'tools/web/serve.py'), site, '--port', '0'], {
    env: { ...process.env, HENNA_SERVE_QUIET: '1' },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  // However the script ends (a browser that cannot start included), the server goes with it: it
  // holds the script's output open, and a test runner would wait for it to its timeout.
  process.on('exit', () => server.kill());
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: server.stdout });
    const timer = setTimeout(() => reject(new Error('the server did not start')), 30000);
    lines.on('line', (line) => {
      const m = /^serving (http:\/\/[^ ]+)$/.exec(line);
      if (m) {
        clearTimeout(timer);
        resolve({ server, url: m[1] });
      }
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

// ---- the page -----------------------------------------------------------------------------------
export async function openGame(context, url, viewport) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') console.log(`  console: ${m.text()}`);
  });
  await page.goto(url);
  await waitState(page, (s) => s.started, 'the game to start');
  return page;
}

export async function state(page) {
  return page.evaluate(() => window.henna.state);
}

// `polling`: how often to look, in ms, or 'raf' for every display frame (for a few frames).
export async function waitState(page, test, what, timeout = LONG, polling = 100) {
  const source = test.toString();
  try {
    await page.waitForFunction(
      (src) => window.henna && window.henna.state && new Function('return ' + src)()(window.henna.state),
      { timeout, polling },
      source
    );
  } catch (e) {
    throw new Error(`waited for ${what}; the page reports ${JSON.stringify(await state(page).catch(() => null))}`);
  }
}

export async function framesPass(page, count = 3) {
  const from = (await state(page)).frame;
  await waitState(page, new Function('s', `return s.frame >= ${from + count}`), `${count} frames`, LONG, 'raf');
}

export async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('henna_web_dump_scene', 'string')));
}

// Screen points (the canvas's pixels) to the page's CSS pixels.
export async function pointScale(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    return c.clientWidth / c.width;
  });
}

// The first shown, pressable button whose click calls `method`, or null.
export function buttonCalling(scene, method) {
  for (const o of scene.objects) {
    if (!o.activeInHierarchy) continue;
    const b = o.components.find((c) => c.type === 'Button');
    if (b && b.enabled && b.interactable && (b.fields.onClick || []).some((call) => call.method === method))
      return o;
  }
  return null;
}
export function objectAt(scene, objectPath) {
  return scene.objects.find((o) => o.path === objectPath) || null;
}

export async function waitButton(page, method, timeout = LONG) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const found = buttonCalling(await dump(page), method);
    if (found && found.rect.width > 0) {
      // A button popping in is pressable once it has reached its size.
      await framesPass(page, 2);
      const again = buttonCalling(await dump(page), method);
      if (again && Math.abs(again.rect.width - found.rect.width) < 0.5) return again;
    }
    if (Date.now() > deadline) throw new Error(`no ${method} button within ${timeout / 1000} s`);
    await framesPass(page, 5);
  }
}

// Fingers through the DevTools protocol, as a touch screen sends them.
export class Fingers {
  constructor(page, scale) {
    this.page = page;
    this.scale = scale;
    this.down = new Map();
  }
  async session() {
    if (!this.cdp) this.cdp = await this.page.createCDPSession();
    return this.cdp;
  }
  points() {
    return [...this.down.entries()].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 2, radiusY: 2, force: 1 }));
  }
  async send(type) {
    const cdp = await this.session();
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : this.points() });
  }
  async press(id, at) {
    this.down.set(id, { x: at[0] * this.scale, y: at[1] * this.scale });
    await this.send('touchStart');
    await framesPass(this.page, 2);
  }
  async move(id, at) {
    this.down.set(id, { x: at[0] * this.scale, y: at[1] * this.scale });
    await this.send('touchMove');
    await framesPass(this.page, 1);
  }
  // `settle`: wait for the game to see it (not when the tap sends the page to the background).
  async release(id, settle = true) {
    this.down.delete(id);
    // The protocol releases whichever finger the new list leaves out; the last one with an end.
    await this.send(this.down.size ? 'touchMove' : 'touchEnd');
    if (settle) await framesPass(this.page, 2);
  }
  async tap(at, settle = true) {
    await this.press(99, at);
    await this.release(99, settle);
  }
  async drag(id, from, to, steps = 8) {
    for (let i = 1; i <= steps; ++i)
      await this.move(id, [from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps]);
  }
}

// Waits for the object at `objectPath` to show at its full size (no longer popping in).
export async function waitObject(page, objectPath, timeout = LONG) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const found = objectAt(await dump(page), objectPath);
    if (found && found.activeInHierarchy && found.rect.width > 0) {
      await framesPass(page, 2);
      const again = objectAt(await dump(page), objectPath);
      if (again && again.activeInHierarchy && Math.abs(again.rect.width - found.rect.width) < 0.5) return again;
    }
    if (Date.now() > deadline) throw new Error(`${objectPath} did not show within ${timeout / 1000} s`);
    await framesPass(page, 5);
  }
}

export async function tapButton(page, fingers, method) {
  const button = await waitButton(page, method);
  await fingers.tap(button.center);
  return button;
}

// ---- the spa, by touch ----------------------------------------------------------------------------
export async function tools(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('henna_web_tools', 'string')));
}
export const centre = (r) => [r.x + r.width / 2, r.y + r.height / 2];
export const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// Drags each revealed tool across its targets, as the player bot does: onto each target in
// turn, and off and on again while it stays on one (a colour layer counts each touch that
// begins), until the scene's Next button shows.
export async function playTaskScene(page, fingers) {
  const deadline = Date.now() + 5 * LONG;
  while (!buttonCalling(await dump(page), 'Next')) {
    expect(Date.now() < deadline, 'the spa did not reach its Next button');
    const tool = (await tools(page)).find((t) => t.targets.length > 0);
    if (!tool) {
      await framesPass(page, 10);
      continue;
    }
    const rest = centre(tool.rect);
    let at = rest;
    await fingers.press(1, at);
    let last = null;
    for (let move = 0; move < 40; ++move) {
      const now = (await tools(page)).find((t) => t.path === tool.path);
      if (!now || now.targets.length === 0) break;
      const target = now.targets[0];
      const key = JSON.stringify(target);
      let to = centre(target);
      if (key === last && overlap(now.rect, target)) {
        // Still on the same target: step off it, toward the tray, to touch it again.
        const dx = rest[0] - to[0];
        const dy = rest[1] - to[1];
        const len = Math.hypot(dx, dy) || 1;
        const away = Math.max(target.width, target.height) / 2 + Math.max(now.rect.width, now.rect.height) / 2 + 20;
        to = [to[0] + (dx / len) * away, to[1] + (dy / len) * away];
      }
      last = key;
      await fingers.drag(1, at, to, 6);
      at = to;
    }
    await fingers.release(1);
  }
}

