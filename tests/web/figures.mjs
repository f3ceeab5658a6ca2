// The web page's figures, printed: its weight, the time from navigation to its first drawn frame
// in headless Chromium, and its frame time at 390x844 x2 beside the desktop program's at the
// same drawn size. Figures, not checks: nothing here fails on a slow machine.
//
//   node tests/web/figures.mjs --page build-web --modules DIR [--desktop build/darksums]
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {parseArgs} from 'node:util';
import zlib from 'node:zlib';
import {serve, launch, openPage} from './page.mjs';

const {values: args} = parseArgs({options: {page: {type: 'string'}, modules: {type: 'string'}, desktop: {type: 'string'}}});
const megabytes = (bytes) => (bytes / 1e6).toFixed(2);

let raw = 0;
let packed = 0;
const parts = [];
for (const file of ['darksums.wasm', 'darksums.js', 'darksums.data']) {
  const bytes = fs.readFileSync(path.join(args.page, file));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, {level: 9}).length;
  parts.push(`${file.split('.').pop()} ${megabytes(bytes.length)}`);
}
console.log(`page weight: ${megabytes(raw)} MB (${parts.join(', ')}), ${megabytes(packed)} MB gzip-compressed`);

const server = await serve(args.page);
const browser = await launch(args.modules);

// Milliseconds from the navigation to the log's "first frame drawn", in a fresh browser context
// each time, so nothing is cached.
const starts = [];
for (let run = 0; run < 3; ++run) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    const log = console.log;
    console.log = (...words) => {
      if (String(words[0]).includes('first frame drawn')) window.firstFrameAt = performance.now();
      log(...words);
    };
  });
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  await page.goto(server.url);
  await page.waitForFunction(() => window.firstFrameAt !== undefined, {timeout: 60000, polling: 50});
  starts.push(await page.evaluate(() => window.firstFrameAt));
  await context.close();
}
starts.sort((a, b) => a - b);
console.log(`navigation to the first drawn frame: ${(starts[1] / 1000).toFixed(2)} s (median of 3; ${starts.map((t) => (t / 1000).toFixed(2)).join(', ')})`);

// The page plays a seeded story with the bot; Chromium's own counters give the main thread's time
// in script (the game's frame, WebGL's calls included), the animation frames the rate.
async function pageFrames(viewport) {
  const game = await openPage(browser, server.url + '?autoplay=story&seed=1&ads=instant', viewport);
  await game.waitForLine(/^\[info\] done$/, 300);
  await game.waitFrames(60);
  const counters = await game.page.createCDPSession();
  await counters.send('Performance.enable');
  const script = async () =>
    (await counters.send('Performance.getMetrics')).metrics.find((metric) => metric.name === 'ScriptDuration').value;
  const frames = 120;
  const startScript = await script();
  const startTime = Date.now();
  await game.waitFrames(frames);
  const seconds = (Date.now() - startTime) / 1000;
  const scriptSeconds = (await script()) - startScript;
  const drawn = await game.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await game.close();
  return {drawn, script: (scriptSeconds / frames) * 1000, interval: (seconds / frames) * 1000};
}

// The desktop program headless at the same drawn size, running flat out: the wall time of 600
// frames more of the same seeded story.
function desktopFrame([width, height]) {
  if (!args.desktop || !fs.existsSync(args.desktop)) return null;
  const run = (frames) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'darksums-figures-'));
    const start = process.hrtime.bigint();
    execFileSync(args.desktop, ['--headless', '--autoplay', 'story', '--seed', '1', '--ads', 'instant', '--window',
      `${width}x${height}`, '--frames', String(frames), '--data-dir', folder], {stdio: 'ignore'});
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    fs.rmSync(folder, {recursive: true});
    return seconds;
  };
  return ((run(1200) - run(600)) / 600) * 1000;
}

for (const [name, viewport] of [
  ['upright', {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true}],
  ['sideways', {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true}],
]) {
  const page = await pageFrames(viewport);
  const desktop = desktopFrame(page.drawn);
  console.log(`frame at ${viewport.width}x${viewport.height} x2 ${name} (${page.drawn.join('x')} drawn): page ` +
    `${page.script.toFixed(1)} ms of script, one every ${page.interval.toFixed(1)} ms in headless Chromium (SwiftShader)` +
    (desktop === null ? '' : `; desktop ${desktop.toFixed(1)} ms headless (llvmpipe)`));
}

await browser.close();
server.close();
