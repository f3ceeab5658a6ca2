// What the page's test and figures share: a server for the built page on 127.0.0.1, Debian's
// Chromium started headless with WebGL 2 on SwiftShader, and a page of the game driven by touch.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the files of `folder` on a free port of 127.0.0.1.
export async function serve(folder) {
  folder = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    const file = path.join(folder, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(folder + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'}).end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

// The Chromium on PATH (or $CHROMIUM), headless, with WebGL 2 on SwiftShader and none of its
// calls to the network.
export async function launch(modules) {
  const puppeteer = createRequire(path.join(path.resolve(modules), 'modules'))('puppeteer-core');
  const executablePath =
    process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {encoding: 'utf8'}).trim();
  const args = [
    '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium's sandbox refuses to start as root; a user's run keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'darksums-chromium-'));
  const browser = await puppeteer.launch({executablePath, args, headless: true, userDataDir: profile});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page of the game at `address` in `viewport`, in `browser` or a context of it; its console's
// lines are kept in `lines`.
export async function openPage(browser, address, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const touch = await page.createCDPSession();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  const opened = Date.now();
  await page.goto(address);

  const game = {
    page,
    lines,
    opened,
    // The first line of the console that matches `pattern`, waiting at most `seconds` for it.
    async waitForLine(pattern, seconds) {
      const until = Date.now() + seconds * 1000;
      for (;;) {
        const line = lines.find((text) => pattern.test(text));
        if (line !== undefined) return line;
        if (Date.now() > until) throw new Error(`no console line matched ${pattern} in ${seconds} s; the last: ${lines.slice(-5).join(' | ')}`);
        await sleep(50);
      }
    },
    async waitFrames(count) {
      await page.evaluate((count) => new Promise((resolve) => {
        let left = count;
        const tick = () => (--left <= 0 ? resolve() : requestAnimationFrame(tick));
        requestAnimationFrame(tick);
      }), count);
    },
    // A point of the game's screen, given in fractions of it from its top left, in page pixels.
    async at([x, y]) {
      const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
      return {x: box.left + x * box.width, y: box.top + y * box.height};
    },
    async tap(point) {
      await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [await game.at(point)]});
      await game.waitFrames(2);
      await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await game.waitFrames(2);
    },
    async drag(from, to, steps) {
      await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [await game.at(from)]});
      for (let step = 1; step <= steps; ++step) {
        await game.waitFrames(1);
        const point = [from[0] + (to[0] - from[0]) * step / steps, from[1] + (to[1] - from[1]) * step / steps];
        await touch.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [await game.at(point)]});
      }
      await game.waitFrames(1);
      await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await game.waitFrames(2);
    },
    // A tap on the centre of the first of `names` to show, as scripted input's press; its name.
    async press(names, seconds = 30) {
      const until = Date.now() + seconds * 1000;
      for (;;) {
        for (const name of [names].flat()) {
          const place = await page.evaluate(
            (name) => Module.ccall('darksums_showing_button', 'string', ['string'], [name]), name);
          if (!place) continue;
          await game.tap(place.split(' ').map(Number));
          return name;
        }
        if (Date.now() > until) throw new Error(`none of ${names} showed in ${seconds} s`);
        await sleep(50);
      }
    },
    // The tab goes to the background behind another one, and the game saves its records there.
    async hide() {
      const saved = await readRecords(page);
      const other = await page.browserContext().newPage();
      await other.bringToFront();
      const until = Date.now() + 30000;
      while (!(await page.evaluate(() => document.hidden))) {
        if (Date.now() > until) throw new Error('the tab did not go to the background');
        await sleep(50);
      }
      // Saved: every record of the game written again since.
      for (;;) {
        const now = await readRecords(page);
        if (Object.keys(saved).every((name) => now[name] && now[name].timestamp > saved[name].timestamp)) break;
        if (Date.now() > until) throw new Error('the game did not save its records in the background');
        await sleep(50);
      }
      await other.close();
      await page.bringToFront();
    },
    // No line of the console tells of an abort, an exception in the game or a refused WebGL call.
    assertClean() {
      const bad = lines.filter((line) => /Aborted|exception in|WebGL: INVALID|pageerror/.test(line));
      if (bad.length) throw new Error(`the console says: ${bad.slice(0, 5).join(' | ')}`);
    },
    close: () => page.close(),
  };
  return game;
}

// The record files the page keeps in the browser's storage: name to {bytes, timestamp}.
export async function readRecords(page) {
  const files = await page.evaluate(async () => {
    const found = (await indexedDB.databases()).find((database) => database.name.endsWith('/darksums'));
    if (!found) return {};
    const database = await new Promise((resolve, reject) => {
      const opening = indexedDB.open(found.name);
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
    const entries = await new Promise((resolve, reject) => {
      const all = [];
      const walk = database.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      walk.onerror = () => reject(walk.error);
      walk.onsuccess = () => {
        const cursor = walk.result;
        if (!cursor) return resolve(all);
        all.push([cursor.key, cursor.value]);
        cursor.continue();
      };
    });
    database.close();
    const files = {};
    for (const [key, value] of entries) {
      const name = key.split('/').pop();
      if (!name.startsWith('(') || !value.contents) continue;
      files[name] = {bytes: Array.from(value.contents), timestamp: new Date(value.timestamp).getTime()};
    }
    return files;
  });
  for (const file of Object.values(files)) file.bytes = Buffer.from(file.bytes);
  return files;
}
