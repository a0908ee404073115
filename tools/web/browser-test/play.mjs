// Plays the browser build in Debian's chromium, headless, at a phone's size and with touch:
// the page loads with no console error, the first frame shows the sea (its pixels are
// checked), a touch drag steers the fish towards the finger, and a reload after a save finds
// the saved progress. With --perf it also plays for a minute and reports frame times.
// Usage: node play.mjs [--perf] [--screenshots DIR]
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync, statSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const args = process.argv.slice(2);
const perf = args.includes('--perf');
const screenshotFolder = args.includes('--screenshots') ? args[args.indexOf('--screenshots') + 1]
                                                        : join(root, 'build', 'web-test');

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''}`);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* not this one */ }
  }
  return '';
}

// tools/web/serve on a free port of 127.0.0.1; resolves with its address once it prints it.
function startServer() {
  const server = spawn(join(root, 'tools', 'web', 'serve'), ['--host', '127.0.0.1', '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const address = /http:\/\/[\d.]+:\d+\//.exec(chunk.toString());
      if (address) resolve({ server, url: address[0] });
    });
    server.on('exit', (code) => reject(new Error(`tools/web/serve ended with ${code}`)));
  });
}

async function launchBrowser(executablePath, profile) {
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];
  // Chromium will not start as root without it; it weakens the browser, so only then.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({ executablePath, headless: true, userDataDir: profile, args: flags,
                            defaultViewport: phone });
}

// The game's read-out, or null while the page is still loading it.
const state = (page) => page.evaluate(() => (window.Module && Module.calledRun
  ? JSON.parse(Module.ccall('gillcrest_debug_state', 'string')) : null));

// Design units (origin bottom left, the visible area from the game) to CSS pixels of the page.
function toPage(point, visible) {
  return { x: point.x * phone.width / visible.width, y: phone.height - point.y * phone.height / visible.height };
}

async function waitFor(page, what, test, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const now = await state(page);
    if (now && test(now)) return now;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(now)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Until the game has saved (written files after the first `writes`) and IndexedDB holds all.
async function waitUntilKept(page, writes) {
  await page.waitForFunction((n) => {
    const storage = Module.reefStorage();
    return storage.writes > n && storage.kept === storage.writes;
  }, { timeout: 5000 }, writes);
}

async function tap(page, point, visible) {
  const at = toPage(point, visible);
  await page.touchscreen.touchStart(at.x, at.y);
  await new Promise((r) => setTimeout(r, 60));
  await page.touchscreen.touchEnd();
}

// What a player presses to get from the start to a swimming fish: the cloud question is
// answered "No" (keep progress in this browser), a saved game is continued. On the language
// screen (flags, no texts) the top-left flag is the first language, English.
const buttonsToPress = ['No', 'Continue', 'Play'];

function buttonToPress(now) {
  if (now.tutorialClose) return now.tutorialClose;
  const named = buttonsToPress.map((text) => now.buttons.find((b) => b.text === text)).find(Boolean);
  if (named) return named;
  const flags = now.buttons.filter((b) => b.text === '');
  if (flags.length < 2) return null;
  return flags.reduce((best, b) => (b.y > best.y + 1 || (Math.abs(b.y - best.y) <= 1 && b.x < best.x) ? b : best));
}

const swimming = (s) => s.fish && !s.tutorialClose;
const onTheMenu = (s) => s.buttons.some((b) => b.text === 'Play');

// Presses through the start-up screens and the tutorial pages (a new player gets several)
// until `arrived` holds: by default, until the fish swims.
async function startPlaying(page, arrived = swimming) {
  for (let i = 0; i < 20; i++) {
    const now = await waitFor(page, 'the fish, a tutorial page or a button to press',
                              (s) => arrived(s) || buttonToPress(s), 20000);
    if (arrived(now)) return now;
    await new Promise((r) => setTimeout(r, 600));  // popups and pages grow in first
    const button = buttonToPress(await state(page));
    if (button) await tap(page, button, now.visible);
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error('never got there');
}

// Reloads the page and presses through to the menu, where the progress it loaded shows.
async function reloadToTheMenu(page) {
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 30000 });
  return startPlaying(page, onTheMenu);
}

// The progress a save keeps: the game's experience, and whether a game is left to continue.
// (The fish may have been eaten meanwhile: then the game is over, and that is what is kept.)
const progress = (s) => `${s.xp} xp, ${s.gameStarted ? 'a game to continue' : 'no game to continue'}`;

// Counts what a picture shows: pixels unlike the page's background, and distinct colours.
async function pictureFigures(browser, png) {
  const scratch = await browser.newPage();
  const figures = await scratch.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    let unlikeBackground = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
      if (Math.abs(r - 0x0b) + Math.abs(g - 0x3a) + Math.abs(b - 0x5c) > 24) unlikeBackground++;
    }
    return { width: image.width, height: image.height, colours: colours.size,
             drawnShare: unlikeBackground / (pixels.length / 4) };
  }, Buffer.from(png).toString('base64'));
  await scratch.close();
  return figures;
}

async function screenshot(page, name) {
  const png = await page.screenshot({ type: 'png' });
  writeFileSync(join(screenshotFolder, `${name}.png`), png);
  return png;
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

// A minute of scripted play: the finger circles the sea; frame intervals and the time the
// game's own work takes per refresh are recorded in the page.
async function measureFrames(page, seconds) {
  await page.evaluate(() => {
    window.frameWork = [];
    window.frameIntervals = [];
    let started = 0;
    Module.preMainLoop = () => { started = performance.now(); };
    Module.postMainLoop = () => { window.frameWork.push(performance.now() - started); };
    let last = 0;
    const tick = (now) => {
      if (last) window.frameIntervals.push(now - last);
      last = now;
      if (!window.stopFrames) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const until = Date.now() + seconds * 1000;
  let angle = 0;
  await page.touchscreen.touchStart(phone.width / 2, phone.height / 2);
  while (Date.now() < until) {
    angle += 0.15;
    await page.touchscreen.touchMove(phone.width / 2 + Math.cos(angle) * 300, phone.height / 2 + Math.sin(angle) * 140);
    await new Promise((r) => setTimeout(r, 30));
    const now = await state(page);
    if (now.tutorialClose) {
      await page.touchscreen.touchEnd();
      await tap(page, now.tutorialClose, now.visible);
      await page.touchscreen.touchStart(phone.width / 2, phone.height / 2);
    }
  }
  await page.touchscreen.touchEnd();
  return page.evaluate(() => {
    window.stopFrames = true;
    Module.preMainLoop = Module.postMainLoop = undefined;
    return { work: window.frameWork, intervals: window.frameIntervals };
  });
}

function describeTimes(name, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const median = percentile(sorted, 0.5);
  const p99 = percentile(sorted, 0.99);
  console.log(`perf ${name}: median ${median.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms over ${times.length} frames`);
  return { median, p99 };
}

// The same minute of play on the desktop's software renderer at the same size, in this run.
function desktopBaseline() {
  const bench = join(root, 'build', 'release', 'bench', 'phone_frame_bench');
  try {
    const output = execFileSync(bench, [], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    return output.trim().split('\n').pop();
  } catch {
    return `desktop baseline: ${bench} is not built (cmake --build --preset release)`;
  }
}

function downloadSizes() {
  let raw = 0;
  let compressed = 0;
  for (const file of ['index.html', 'gillcrest.js', 'gillcrest.wasm', 'gillcrest.data']) {
    const path = join(root, 'build', 'web', file);
    raw += statSync(path).size;
    compressed += gzipSync(readFileSync(path), { level: 9 }).length;
  }
  return { raw, compressed };
}

function watchForProblems(page, problems) {
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request: ${request.url()} ${request.failure()?.errorText}`));
}

async function main() {
  const chromium = findChromium();
  if (!chromium) {
    console.log('web test FAILED: chromium is not installed and could not be installed (apt-get install chromium)');
    process.exit(1);
  }
  mkdirSync(screenshotFolder, { recursive: true });
  const profile = mkdtempSync(join(tmpdir(), 'gillcrest-chromium-'));
  const { server, url } = await startServer();
  const browser = await launchBrowser(chromium, profile);
  try {
    const page = await browser.newPage();
    const problems = [];
    watchForProblems(page, problems);

    // The first frame: the game has drawn once.
    const navigated = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.calledRun &&
                               JSON.parse(Module.ccall('gillcrest_debug_state', 'string')).frames > 0,
                               { polling: 'raf', timeout: 30000 });
    const firstFrameMs = Date.now() - navigated;
    check('first frame under 2 s from navigation', firstFrameMs < 2000, `${firstFrameMs} ms`);

    // A day's quest is the same as on the desktop: the dates pinned for the desktop's tests.
    const pinned = readFileSync(join(root, 'tests', 'data', 'daily_quests.txt'), 'utf8').split('\n')
      .filter((line) => line.trim() && !line.startsWith('#'));
    const quests = await page.evaluate((lines) => lines.map((line) => {
      const [year, month, day] = line.split(' ')[0].split('-').map(Number);
      return `${line.split(' ')[0]} ${Module.ccall('gillcrest_daily_quest', 'string', ['number', 'number', 'number'],
                                                   [year, month, day])}`;
    }), pinned);
    check('a day\'s quest and target are the desktop\'s', quests.join('\n') === pinned.join('\n'),
          quests.join(', '));

    const first = await pictureFigures(browser, await screenshot(page, 'first-frame'));
    check('the first frame is drawn, not an empty page',
          first.colours > 16 && first.drawnShare > 0.5,
          `${first.width}x${first.height} pixels, ${first.colours} colours, ${(100 * first.drawnShare).toFixed(0)} % drawn`);
    const canvas = await page.evaluate(() => {
      const box = Module.canvas.getBoundingClientRect();
      return { width: box.width, height: box.height, pixelsWide: Module.canvas.width, pixelsHigh: Module.canvas.height };
    });
    // Drawn at the page's CSS pixels (a phone's three device pixels each would cost nine times
    // the fill), and scaled to the screen by the browser.
    check('the picture fills the window at the page\'s own resolution',
          canvas.width === phone.width && canvas.height === phone.height &&
          canvas.pixelsWide === phone.width && canvas.pixelsHigh === phone.height,
          `canvas ${canvas.width}x${canvas.height} on the page, drawn at ${canvas.pixelsWide}x${canvas.pixelsHigh}`);

    // Sound: browsers hold it back until the first touch (headless chromium does not, so
    // only the after is checked), and from then on it plays.
    const soundState = () => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');

    // Steering: the finger held well to one side of the fish pulls it over.
    const playing = await startPlaying(page);
    const soundAfterTouch = await soundState();
    check('the sound plays once the page was touched', soundAfterTouch === 'running', soundAfterTouch);
    check('the game keeps its design height at a phone size', Math.abs(playing.visible.height - 768) < 0.5,
          `visible ${playing.visible.width.toFixed(0)}x${playing.visible.height}`);
    const fishAt = playing.fish;
    const target = { x: fishAt.x < playing.visible.width / 2 ? fishAt.x + 350 : fishAt.x - 350,
                     y: Math.min(Math.max(fishAt.y + 150, 150), 600) };
    const distance = (p) => Math.hypot(p.x - target.x, p.y - target.y);
    const targetOnPage = toPage(target, playing.visible);
    await page.touchscreen.touchStart(targetOnPage.x - 10, targetOnPage.y);
    await page.touchscreen.touchMove(targetOnPage.x, targetOnPage.y);
    await new Promise((r) => setTimeout(r, 1200));
    const steered = await state(page);
    await screenshot(page, 'steering');
    await page.touchscreen.touchEnd();
    check('a touch drag steers the fish towards the finger',
          steered.fish && distance(steered.fish) < distance(fishAt) - 100,
          `${distance(fishAt).toFixed(0)} -> ${steered.fish ? distance(steered.fish).toFixed(0) : 'no fish'} design units from the finger`);

    // Saving: the back key saves the game; once the copy reached IndexedDB, a reload finds it.
    await new Promise((r) => setTimeout(r, 2500));
    const writesBefore = await page.evaluate(() => Module.reefStorage().writes);
    await page.keyboard.press('Escape');
    await waitFor(page, 'the way out of the game', (s) => !s.fish);  // saved on the way out
    await waitUntilKept(page, writesBefore);
    const saved = await state(page);
    const reloaded = await reloadToTheMenu(page);
    check('a reload after a save finds the saved progress', saved.xp > 0 && progress(reloaded) === progress(saved),
          `saved ${progress(saved)}, found ${progress(reloaded)} after the reload`);
    await startPlaying(page);
    await screenshot(page, 'after-reload');

    // A phone hides the page (another app, the lock screen) and may end it unseen: the game
    // saves as the page is hidden, and the next visit finds that too.
    await new Promise((r) => setTimeout(r, 2500));
    const { hidden, writesBeforeHiding } = await page.evaluate(() => {
      const writes = Module.reefStorage().writes;
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));  // the game saves in the handler
      return { hidden: JSON.parse(Module.ccall('gillcrest_debug_state', 'string')), writesBeforeHiding: writes };
    });
    await waitUntilKept(page, writesBeforeHiding);
    const afterHiding = await reloadToTheMenu(page);
    // waitUntilKept saw the game write as the page was hidden.
    check('hiding the page saves the game', hidden.xp > 0 && progress(afterHiding) === progress(hidden),
          `${progress(hidden)} when hidden, ${progress(afterHiding)} on the next visit`);

    // The language comes from the browser: a visitor whose browser prefers German is asked
    // the first question in German (a fresh profile, so nothing saved above is seen).
    const german = await browser.createBrowserContext();
    const germanPage = await german.newPage();
    watchForProblems(germanPage, problems);
    await germanPage.evaluateOnNewDocument(() =>
      Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de', 'en'] }));
    await germanPage.goto(url, { waitUntil: 'load' });
    const asked = await waitFor(germanPage, 'the first question', (s) => s.buttons.length > 0);
    check('the language comes from the browser', asked.buttons.some((b) => b.text === 'Nein'),
          asked.buttons.map((b) => b.text).join(', '));
    await german.close();

    if (perf) {
      await startPlaying(page);
      const frames = await measureFrames(page, Number(process.env.PERF_SECONDS || 60));
      const work = describeTimes('browser, game work per refresh', frames.work);
      const intervals = describeTimes('browser, time between frames', frames.intervals);
      check('frame time p99 under 20 ms', intervals.p99 < 20, `${intervals.p99.toFixed(2)} ms`);
      console.log(`perf browser figures: ${JSON.stringify({ work, intervals })}`);
      console.log(`perf ${desktopBaseline()}`);
      await screenshot(page, 'after-a-minute');
    }
    const sizes = downloadSizes();
    check('total download under 15 MB', sizes.raw < 15e6,
          `${(sizes.raw / 1e6).toFixed(2)} MB, ${(sizes.compressed / 1e6).toFixed(2)} MB gzip-compressed`);
    check('no console error, failed request or page error', problems.length === 0, problems.join('; '));
  } catch (error) {
    check('the browser test ran to its end', false, error.message);
  } finally {
    await browser.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
