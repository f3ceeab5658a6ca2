// A whole story played by the bot in the page, in headless Chromium at 844x390 x2: prints the
// bot's line and how long the page took. A run to watch, not a check: it takes many minutes on
// SwiftShader, far longer than the page's tests may.
//
//   node tests/web/story.mjs --page build-web --modules DIR [--seed N]
import {parseArgs} from 'node:util';
import {serve, launch, openPage} from './page.mjs';

const {values: args} = parseArgs({options: {page: {type: 'string'}, modules: {type: 'string'}, seed: {type: 'string', default: '1'}}});
const landscape = {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};

const server = await serve(args.page);
const browser = await launch(args.modules);
let status = 1;
try {
  const game = await openPage(browser, `${server.url}?autoplay=story&ads=instant&seed=${args.seed}`, landscape);
  // Only a guard against a page that stopped: a story is some 15,000 frames.
  const line = await game.waitForLine(/^\{"mode":"story"/, 4 * 3600);
  console.log(line);
  console.log(`the page played it in ${((Date.now() - game.opened) / 1000).toFixed(0)} s`);
  game.assertClean();
  status = JSON.parse(line).victory === true ? 0 : 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
