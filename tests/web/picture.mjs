// The README's picture of the page: the hall of a seeded story on a phone held sideways, 844x390
// at device scale 2, reached by touch as a player reaches it.
//
//   node tests/web/picture.mjs --page build-web --modules DIR --out docs/web.png
import {parseArgs} from 'node:util';
import {serve, launch, openPage} from './page.mjs';

const {values: args} = parseArgs({options: {page: {type: 'string'}, modules: {type: 'string'}, out: {type: 'string'}}});
const server = await serve(args.page);
const browser = await launch(args.modules);
try {
  const game = await openPage(browser, server.url + '?seed=1&ads=none',
    {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true});
  await game.waitForLine(/^\[info\] done$/, 120);
  await game.press('playBtn');
  await game.press('storyMode');
  await game.press('tutorialClose0', 900);
  await game.waitFrames(60);
  await game.page.screenshot({path: args.out});
} finally {
  await browser.close();
  server.close();
}
