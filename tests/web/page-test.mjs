// The web page in headless Chromium, as a phone shows it: a 390x844 touch screen at device scale 2,
// held either way. Real touch events through the DevTools protocol, as a finger gives them.
//
//   node tests/web/page-test.mjs --page build-web --modules DIR [--desktop build/darksums]
//
// --modules is the node_modules folder that holds puppeteer-core; with --desktop, the records the
// page saved are read back by the desktop program.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {parseArgs} from 'node:util';
import {serve, launch, openPage, readRecords} from './page.mjs';

const {values: args} = parseArgs({options: {page: {type: 'string'}, modules: {type: 'string'}, desktop: {type: 'string'}}});

const landscape = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};
const portrait = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false};

let server;
let browser;
before(async () => {
  server = await serve(args.page);
  browser = await launch(args.modules);
});
after(async () => {
  await browser?.close();
  server?.close();
});

// The lit share of the title's band, as a screenshot shows it: text is lit in strokes with dark
// between them, a box drawn in a glyph's place is all dark or all lit.
async function titleInk(game) {
  return game.page.evaluate(async (shot) => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,' + shot;
    await picture.decode();
    const board = document.createElement('canvas');
    board.width = picture.width;
    board.height = picture.height;
    const context = board.getContext('2d');
    context.drawImage(picture, 0, 0);
    const screen = document.getElementById('canvas').getBoundingClientRect();
    const scale = picture.width / window.innerWidth;
    // "Dark Sums", across the middle of the screen a little above its centre.
    const x = Math.round((screen.left + screen.width * 0.3) * scale);
    const y = Math.round((screen.top + screen.height * 0.3) * scale);
    const w = Math.round(screen.width * 0.4 * scale);
    const h = Math.round(screen.height * 0.2 * scale);
    const pixels = context.getImageData(x, y, w, h).data;
    let lit = 0;
    for (let i = 0; i < pixels.length; i += 4) if (Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) > 96) ++lit;
    return lit / (w * h);
  }, await game.page.screenshot({encoding: 'base64'}));
}

// The mean difference of two screenshots over the game's screen, per channel of each pixel, 0..255.
async function difference(game, a, b) {
  return game.page.evaluate(async (a, b) => {
    const screen = document.getElementById('canvas').getBoundingClientRect();
    const pixels = async (shot) => {
      const picture = new Image();
      picture.src = 'data:image/png;base64,' + shot;
      await picture.decode();
      const scale = picture.width / window.innerWidth;
      const board = document.createElement('canvas');
      board.width = Math.round(screen.width * scale);
      board.height = Math.round(screen.height * scale);
      const context = board.getContext('2d');
      context.drawImage(picture, -screen.left * scale, -screen.top * scale);
      return context.getImageData(0, 0, board.width, board.height).data;
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    let sum = 0;
    for (let i = 0; i < one.length; i += 4)
      sum += Math.abs(one[i] - two[i]) + Math.abs(one[i + 1] - two[i + 1]) + Math.abs(one[i + 2] - two[i + 2]);
    return sum / (one.length / 4 * 3);
  }, a, b);
}

for (const [name, viewport] of [['landscape', landscape], ['portrait', portrait]]) {
  test(`${name}: the first frame, the title's text, a story started by touch, a drag that turns the view`, async () => {
    // No ads here: the mode's video would come between the presses. Seeded, each frame is 1/60 s
    // of game time however slowly the software GL draws it, so Grandma is still far off.
    const game = await openPage(browser, server.url + '?ads=none&seed=1', viewport);
    try {
      await game.waitForLine(/^\[info\] first frame drawn$/, 30);
      const ink = await titleInk(game);
      assert.ok(ink > 0.02 && ink < 0.6, `the title's band is ${(ink * 100).toFixed(1)}% lit`);
      if (viewport === portrait) {
        // Upright, the game keeps its landscape shape across the screen's middle.
        const box = await game.page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
        assert.ok(Math.abs(box.width / box.height - 16 / 9) < 0.02, `the game is ${box.width}x${box.height}`);
        assert.ok(Math.abs(box.top + box.height / 2 - viewport.height / 2) < 2, `the game stands at ${box.top}`);
      }
      await game.waitForLine(/^\[info\] done$/, 60);
      await game.press('playBtn');
      await game.press('storyMode');
      // The mode's page takes a frame for each letter it types before its Got it shows.
      await game.press('tutorialClose0', 600);
      await game.waitFrames(10);
      // What the screen changes by in as many frames as the drag takes, untouched.
      const before = await game.page.screenshot({encoding: 'base64'});
      await game.waitFrames(50);
      const still = await difference(game, before, await game.page.screenshot({encoding: 'base64'}));
      await game.drag([0.4, 0.55], [0.9, 0.55], 20);
      await game.waitFrames(30);
      const turned = await difference(game, before, await game.page.screenshot({encoding: 'base64'}));
      assert.ok(turned > 4 * still + 2, `the view changed by ${turned.toFixed(2)} after the drag, ${still.toFixed(2)} before`);
      game.assertClean();
    } finally {
      await game.close();
    }
  });
}

test('the bot wins level 1 in the page, and a reload finds the level record and the sound switch as left', async () => {
  const context = await browser.createBrowserContext();
  try {
    const bot = await openPage(context, server.url + '?autoplay=level&seed=2&ads=instant', portrait);
    const line = await bot.waitForLine(/^\{"mode":"level"/, 600);
    const report = JSON.parse(line);
    assert.equal(report.victory, true, line);
    assert.equal(report.seed, 2);
    await bot.waitFrames(5);
    bot.assertClean();
    await bot.close();

    // A player turns the sound off; the tab goes to the background, and the page saves.
    const player = await openPage(context, server.url, landscape);
    await player.waitForLine(/^\[info\] done$/, 60);
    await player.press('SoundSwitch');
    await player.hide();
    player.assertClean();
    await player.close();

    // The game that loads next finds both, so it saves them as it found them.
    const next = await openPage(context, server.url, landscape);
    await next.waitForLine(/^\[info\] done$/, 60);
    await next.hide();
    const records = await readRecords(next.page);
    next.assertClean();
    await next.close();
    if (!args.desktop) return;
    // The desktop program reads the page's records: the same bytes for the same content.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'darksums-page-records-'));
    for (const [file, record] of Object.entries(records)) fs.writeFileSync(path.join(folder, file), record.bytes);
    const printed = execFileSync(args.desktop, ['--print-records', '--data-dir', folder], {encoding: 'utf8'});
    fs.rmSync(folder, {recursive: true});
    assert.match(printed, /^\(Calculator\+Data\)\.ea \{"level":1,/m);
    assert.match(printed, /^\(Pelk\.Audio\+Data\)\.ea \{[^\n]*"enableSound":false/m);
  } finally {
    await context.close();
  }
});

test('a bad option in the address shows its message and starts no game', async () => {
  const game = await openPage(browser, server.url + '?seed=two', landscape);
  try {
    await game.waitForLine(/^darksums: bad value 'two' for seed$/m, 30);
    const message = await game.page.$eval('#message', (box) => (box.hidden ? '' : box.textContent));
    assert.equal(message, "darksums: bad value 'two' for seed\n" +
      'usage: index.html?[seed=N][&ads=MODE][&autoplay=MODE][&frames=N][&difficulty=easy|normal|hard]');
    assert.ok(!game.lines.some((line) => line.includes('first frame drawn')));
  } finally {
    await game.close();
  }
});
