// Plays the browser game's whole story by touch, as a phone's player would, and says what it
// met on the way: consent, the daily reward, the nine story scenes (tools dragged, looks chosen
// from the lists, ads closed), the wedding's photo (offered to share, else downloaded), the
// menu's thumbnail of it, and a reload that keeps everything. `make web-story` runs it. Not part
// of `make test`: it plays in real time (10-14 minutes here), and the browser test covers the
// same pieces in two or three.
//
//   node tools/web/browser-test/play-story.mjs --site build-web [--shots DIR]
//        [--phone 393x852@2.75] [--query '?seed=1&pinclock=1']
//
// Prints a line per scene and "story played" at the end (exit 0), or what stopped it (exit 1).
// --shots writes a picture of every scene as the player first sees it settled.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {
  LONG, expect, startServer, state, waitState, framesPass, dump, pointScale, buttonCalling, objectAt,
  Fingers, waitObject, playTaskScene,
} from './driver.mjs';

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, arg, i, all) => {
    if (arg.startsWith('--')) pairs.push([arg.slice(2), all[i + 1]]);
    return pairs;
  }, [])
);
const site = path.resolve(args.site || 'build-web');
const shots = args.shots ? path.resolve(args.shots) : null;
const query = args.query || '';
const phoneMatch = /^(\d+)x(\d+)@([\d.]+)$/.exec(args.phone || '393x852@2.75');
expect(phoneMatch, `--phone ${args.phone}: give it as WIDTHxHEIGHT@DENSITY`);
const PHONE = {
  width: Number(phoneMatch[1]),
  height: Number(phoneMatch[2]),
  deviceScaleFactor: Number(phoneMatch[3]),
  isMobile: true,
  hasTouch: true,
};
const TASK_SCENES = ['GirlSpa', 'BoySpa', 'GirlMehndi', 'BoyMehndi'];
const DRESS_UP_SCENES = ['GirlMakeup', 'GirlJewelry', 'GirlDressing', 'BoyDressing'];

const started = Date.now();
function say(text) {
  console.log(`${((Date.now() - started) / 1000).toFixed(0).padStart(4)} s  ${text}`);
}

const shown = (o) => o && o.activeInHierarchy && o.rect.width > 0;

// A full-screen ad: closed as soon as it may be (a rewarded video plays to its end first).
async function closeAd(page, fingers, scene) {
  const ad = scene.objects.find((o) => o.path.endsWith('/FullScreenAd') && o.activeInHierarchy);
  if (!ad) return false;
  const close = objectAt(scene, ad.path + '/CloseBtn');
  if (shown(close)) {
    await fingers.tap(close.center);
    say('  closed an ad');
  } else {
    await framesPass(page, 10);
  }
  return true;
}

// Waits for the scene to change from `from`, closing ads on the way.
async function leave(page, fingers, from) {
  const deadline = Date.now() + 2 * LONG;
  for (;;) {
    const now = await state(page);
    if (now.scene !== from) return now.scene;
    expect(Date.now() < deadline, `${from} was not left`);
    await closeAd(page, fingers, await dump(page));
    await framesPass(page, 10);
  }
}

// Taps the first shown, pressable button calling `method`, once nothing covers the scene.
async function tapWhenShown(page, fingers, method, timeout = 2 * LONG) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const scene = await dump(page);
    if (!(await closeAd(page, fingers, scene))) {
      const button = buttonCalling(scene, method);
      if (button && button.rect.width > 0) {
        await framesPass(page, 3);
        const again = buttonCalling(await dump(page), method);
        if (again && Math.abs(again.rect.width - button.rect.width) < 0.5) {
          await fingers.tap(again.center);
          return again;
        }
      }
    }
    expect(Date.now() < deadline, `no ${method} button within ${timeout / 1000} s`);
    await framesPass(page, 5);
  }
}

async function picture(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// The dress-up scenes: every tab in turn, and the first free look of its list that shows (the
// list is dragged along when none does), until Next shows.
async function playDressUp(page, fingers) {
  const deadline = Date.now() + 5 * LONG;
  for (let round = 0; !buttonCalling(await dump(page), 'Next'); ++round) {
    expect(Date.now() < deadline && round < 4, 'the scene never offered Next');
    // The tabs call ShowScrollers, or (the bride's dressing) are the buttons of its selection row.
    const tabs = (await dump(page)).objects.filter(
      (o) =>
        shown(o) &&
        ((/^\/Canvas\/Tabs\/[^/]+$/.test(o.path) && buttonCalling({ objects: [o] }, 'ShowScrollers')) ||
          (/^\/Canvas\/SelectionContent\/[^/]+$/.test(o.path) && o.components.some((c) => c.type === 'Button')))
    );
    expect(tabs.length > 0, 'no category tabs');
    for (const tab of tabs) {
      await fingers.tap(tab.center);
      await framesPass(page, 10);
      await chooseFirstFree(page, fingers, tab.path.split('/').pop());
    }
  }
}

async function chooseFirstFree(page, fingers, tabName) {
  for (let drag = 0; drag < 6; ++drag) {
    const scene = await dump(page);
    const list = scene.objects.find(
      (o) => shown(o) && o.path.startsWith('/Canvas/SidePanel/') && o.components.some((c) => c.type === 'ScrollRect')
    );
    expect(list, `no list shows for ${tabName}`);
    const items = scene.objects.filter((o) => o.path.startsWith(list.path + '/Content/') && /\/Item\d+$/.test(o.path));
    const free = items.find((item) => {
      const locked = ['Video', 'Coin'].some((badge) => shown(objectAt(scene, item.path + '/' + badge)));
      const inside = item.center[0] > list.rect.x && item.center[0] < list.rect.x + list.rect.width;
      return shown(item) && !locked && inside;
    });
    if (free) {
      await fingers.tap(free.center);
      await framesPass(page, 5);
      return;
    }
    // Along the list, by a finger's drag from right to left.
    const y = list.center[1];
    await fingers.press(1, [list.rect.x + list.rect.width * 0.8, y]);
    await fingers.drag(1, [list.rect.x + list.rect.width * 0.8, y], [list.rect.x + list.rect.width * 0.2, y], 8);
    await fingers.release(1);
    await framesPass(page, 20);
  }
  say(`  nothing free to choose in ${tabName}`);
}

// The wedding: the final panel's camera, the photo offered, then Home.
async function playWedding(page, fingers, downloads) {
  await tapWhenShown(page, fingers, 'TakePhoto');
  await page.waitForFunction(() => window.henna.offered.length > 0, { timeout: LONG });
  const name = (await page.evaluate(() => window.henna.offered))[0];
  expect(/^wedding-\d{4}-\d{2}-\d{2}-\d{6}(-\d+)?\.png$/.test(name), `the photo was offered as ${name}`);
  // The toast says what became of the photo here (shared or downloaded), never a folder: the
  // browser keeps no photos folder the player can open.
  const toast = await waitObject(page, '/PhotoFeedback/Toast/Text');
  const said = (toast.components.find((c) => c.type === 'Text') || {}).text || '';
  expect(said !== '' && !said.includes('/') && !/photos/i.test(said), `the photo's toast reads "${said}"`);
  say(`  the toast read "${said}"`);
  await page.waitForFunction(() => window.henna.offeredHow.length > 0, { timeout: LONG });
  const how = (await page.evaluate(() => window.henna.offeredHow))[0];
  if (how !== 'downloaded') {
    say(`  the photo was offered to share as ${name}: ${how}`);
  } else {
    const file = path.join(downloads, name);
    const deadline = Date.now() + LONG;
    while (!fs.existsSync(file)) {
      expect(Date.now() < deadline, `the photo was not downloaded as ${file}`);
      await new Promise((r) => setTimeout(r, 200));
    }
    const bytes = fs.readFileSync(file);
    expect(bytes.subarray(1, 4).toString() === 'PNG', `${name} is not a PNG`);
    say(`  the photo was downloaded as ${name} (${(bytes.length / 1e6).toFixed(2)} MB)`);
    expect(said.includes(name), `the photo's toast "${said}" does not name the download ${name}`);
  }
  await picture(page, 'Wedding-photo');
  await tapWhenShown(page, fingers, 'Home');
}

const { server, url } = await startServer(site);
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: (process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []).concat(['--mute-audio']),
});
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'henna-story-'));
let failed = false;
try {
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const context = browser.defaultBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  page.on('pageerror', (e) => say(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' || /\[(warning|error)\]/.test(m.text())) say(`console: ${m.text()}`);
  });
  await page.goto(url + query);
  await waitState(page, (s) => s.started, 'the game to start');
  say(`the first frame came ${Math.round(await page.evaluate(() => window.henna.startedAfterMs))} ms after the page began to load`);
  const fingers = new Fingers(page, await pointScale(page));
  const played = [];
  let photoTaken = false;
  for (;;) {
    const scene = (await state(page)).scene;
    say(`${scene}`);
    await framesPass(page, 30);
    if (!played.includes(scene)) await picture(page, scene);
    played.push(scene);
    if (scene === 'Consent') {
      await tapWhenShown(page, fingers, 'Yes');
    } else if (scene === 'MySplashScreen') {
      // Goes on by itself.
    } else if (scene === 'MyMainMenu' && !photoTaken) {
      const claim = objectAt(await dump(page), '/Canvas/DailyRewardWindow/Panel/Claim');
      if (shown(claim)) {
        await fingers.tap((await waitObject(page, '/Canvas/DailyRewardWindow/Panel/Claim')).center);
        await fingers.tap((await waitObject(page, '/Canvas/DailyRewardWindow/RewardPanel/Panel/Ok')).center);
        const close = objectAt(await dump(page), '/Canvas/DailyRewardWindow/Panel/CloseWindow');
        if (shown(close)) await fingers.tap(close.center);
        say(`  claimed the daily reward: ${(await state(page)).coins} coins`);
      }
      await tapWhenShown(page, fingers, 'PlayBtn');
    } else if (scene === 'MyMainMenu') {
      break;
    } else if (TASK_SCENES.includes(scene)) {
      await playTaskScene(page, fingers);
      await tapWhenShown(page, fingers, 'Next');
    } else if (DRESS_UP_SCENES.includes(scene)) {
      await playDressUp(page, fingers);
      await tapWhenShown(page, fingers, 'Next');
    } else if (scene === 'Wedding') {
      await playWedding(page, fingers, downloads);
      photoTaken = true;
    } else {
      throw new Error(`the story led to ${scene}`);
    }
    const next = await leave(page, fingers, scene);
    say(`  left for ${next} with ${(await state(page)).coins} coins`);
  }

  // Back on the menu: the photo's thumbnail, and after a reload everything as it was.
  const thumbnail = await waitObject(page, '/Canvas/MenuPanel/LastPhoto');
  expect(shown(thumbnail), 'the menu shows no thumbnail of the photo');
  const coins = (await state(page)).coins;
  await page.waitForFunction(() => !window.henna.syncing, { timeout: LONG });
  await page.reload();
  await waitState(page, (s) => s.scene === 'MyMainMenu' && s.seconds > 1.5, 'the menu after a reload');
  expect((await state(page)).coins === coins, `coins ${(await state(page)).coins} after the reload, were ${coins}`);
  expect(shown(objectAt(await dump(page), '/Canvas/MenuPanel/LastPhoto')), 'the thumbnail went with the reload');
  await picture(page, 'MyMainMenu-after-reload');
  say(`story played: ${played.join(' > ')}; ${coins} coins, kept over a reload with the photo's thumbnail`);
} catch (e) {
  failed = true;
  say(`STOPPED: ${e && e.stack ? e.stack : e}`);
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(downloads, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
