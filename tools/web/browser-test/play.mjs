// Plays the browser build in Debian's chromium, headless, at a phone's size and with touch:
// the page loads with no console error, the first frame shows the sea (its pixels are
// checked), a touch drag steers the fish towards the finger, and a reload after a save finds
// the saved progress. With --perf it also plays for a minute and reports frame times.
// Usage: node play.mjs [--perf] [--screenshots DIR]
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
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

// tools/web/serve on 127.0.0.1 (port 0: a free one); resolves with its address once it
// prints it. A server started again on the same port serves the same origin.
function startServer(port = 0) {
  const server = spawn(join(root, 'tools', 'web', 'serve'), ['--host', '127.0.0.1', '--port', String(port)],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const address = /http:\/\/[\d.]+:(\d+)\//.exec(chunk.toString());
      if (address) resolve({ server, url: address[0], port: Number(address[1]) });
    });
    server.on('exit', (code) => reject(new Error(`tools/web/serve ended with ${code}`)));
  });
}

function stopServer(server) {
  return new Promise((resolve) => {
    server.removeAllListeners('exit');
    server.on('exit', resolve);
    server.kill();
  });
}

// language: as a browser whose user prefers it sets it (its interface and Accept-Language).
async function launchBrowser(executablePath, profile, language) {
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];
  if (language) flags.push(`--lang=${language}`, `--accept-lang=${language}`);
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
// answered "No" (keep progress in this browser), a saved game is continued, a game the fish
// lost is played again. On the language
// screen (flags, no texts) the top-left flag is the first language, English.
const buttonsToPress = ['No', 'Continue', 'Play', 'Play again'];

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
  return toTheMenu(page);
}

async function toTheMenu(page) {
  await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 30000 });
  return startPlaying(page, onTheMenu);
}

// A few seconds of play, so that the game has gathered experience it has not saved yet
// (it saves every ten seconds of play, and as the page goes), then the pause button: the game
// is held in the middle, where no fish can end it before the page goes.
async function playAWhile(page, seconds = 3) {
  for (let attempt = 0; attempt < 3; attempt++) {
    await startPlaying(page);
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const playing = await state(page);
    if (playing.fish && playing.pauseButton) {
      await tap(page, playing.pauseButton, playing.visible);
      const held = await waitFor(page, 'the pause sign', (s) => s.paused || !s.fish, 3000);
      if (held.paused) return held;
    }
    // Eaten meanwhile: the results show, and the next round plays again.
  }
  throw new Error('the fish was eaten each time before it could be paused');
}

// What a save kept compared with the game as it was last seen: at least that experience (the
// game plays on until the page is gone), and a game to continue.
const keptAtLeast = (found, seen) => found.xp >= seen.xp && found.gameStarted === seen.gameStarted;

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

// Bytes of the build as files and as sent (the brotli copy where there is one); first: what
// the first frame waits for.
function downloadSizes() {
  const sizes = { raw: 0, sent: 0, firstSent: 0 };
  const first = ['index.html', 'gillcrest.js', 'gillcrest.wasm', 'gillcrest.data'];
  for (const file of [...first, 'gillcrest-later.data', 'gillcrest-later.json']) {
    const path = join(root, 'build', 'web', file);
    const sent = existsSync(`${path}.br`) ? statSync(`${path}.br`).size : statSync(path).size;
    sizes.raw += statSync(path).size;
    sizes.sent += sent;
    if (first.includes(file)) sizes.firstSent += sent;
  }
  return sizes;
}

// Problems are not counted while serverDown is set (the offline reload). A request cut short
// by the page going away (a reload, a closed tab) is no problem.
let serverDown = false;
// Milliseconds from navigation to the first frame drawn, in a fresh context (nothing cached)
// over chromium's emulation of a 9 Mbit/s link with 40 ms latency.
// The first run keeps a picture of the loading screen waiting for the rest of the files.
async function firstFrameOverASlowLink(browser, url, problems, pictureName) {
  const fresh = await browser.createBrowserContext();
  try {
    const page = await fresh.newPage();
    watchForProblems(page, problems);
    const link = await page.createCDPSession();
    await link.send('Network.enable');
    await link.send('Network.emulateNetworkConditions',
                    { offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
    const start = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.calledRun &&
                               JSON.parse(Module.ccall('gillcrest_debug_state', 'string')).frames > 0,
                               { polling: 'raf', timeout: 60000 });
    const firstFrame = Date.now() - start;
    if (pictureName) {
      await new Promise((r) => setTimeout(r, 2500));  // past the splash, files still arriving
      await screenshot(page, pictureName);
    }
    return firstFrame;
  } finally {
    await fresh.close();
  }
}

function watchForProblems(page, problems) {
  page.on('console', (message) => {
    if (message.type() === 'error' && !serverDown) problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => {
    const why = request.failure()?.errorText;
    if (why !== 'net::ERR_ABORTED' && !serverDown) problems.push(`request: ${request.url()} ${why}`);
  });
}

async function main() {
  const chromium = findChromium();
  if (!chromium) {
    console.log('web test FAILED: chromium is not installed and could not be installed (apt-get install chromium)');
    process.exit(1);
  }
  mkdirSync(screenshotFolder, { recursive: true });
  const profile = mkdtempSync(join(tmpdir(), 'gillcrest-chromium-'));
  let { server, url, port } = await startServer();
  let browser = await launchBrowser(chromium, profile);
  try {
    let page = await browser.newPage();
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

    await new Promise((r) => setTimeout(r, 800));  // the logo fades in
    const first = await pictureFigures(browser, await screenshot(page, 'splash'));
    check('the splash is drawn, not an empty page',
          first.colours > 16 && first.drawnShare > 0.5,
          `${first.width}x${first.height} pixels, ${first.colours} colours, ${(100 * first.drawnShare).toFixed(0)} % drawn`);
    const canvas = await page.evaluate(() => {
      const box = Module.canvas.getBoundingClientRect();
      return { width: box.width, height: box.height, pixelsWide: Module.canvas.width, pixelsHigh: Module.canvas.height };
    });
    // Drawn at the phone's own pixels up to two per CSS pixel (three would cost more than twice
    // the fill for a picture the eye hardly tells apart), or fewer once frames ran slow.
    const drawnScale = canvas.pixelsWide / canvas.width;
    check('the picture fills the window, drawn at up to 2 pixels per CSS pixel',
          canvas.width === phone.width && canvas.height === phone.height && drawnScale >= 1 && drawnScale <= 2 &&
          Math.abs(canvas.pixelsHigh / canvas.height - drawnScale) < 0.01,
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

    // The pause button on the HUD (touch only: no Escape key) and the sign's "Menu", which
    // saves the game and leaves for the menu as the back key does.
    const beforePause = await startPlaying(page);
    check('the HUD has a pause button where fingers play', beforePause.pauseButton !== null);
    if (beforePause.pauseButton) await tap(page, beforePause.pauseButton, beforePause.visible);
    const paused = await waitFor(page, 'the pause sign', (s) => s.paused, 3000).catch(() => null);
    await new Promise((r) => setTimeout(r, 300));
    await screenshot(page, 'pause-sign');
    check('the pause button pauses, under a sign with Resume and Menu',
          paused && ['Resume', 'Menu'].every((text) => paused.buttons.some((b) => b.text === text)),
          paused ? paused.buttons.map((b) => b.text).join(', ') : 'no sign');
    const menuButton = paused?.buttons.find((b) => b.text === 'Menu');
    if (menuButton) await tap(page, menuButton, paused.visible);
    const onMenu = await waitFor(page, 'the menu', onTheMenu, 5000).catch(() => null);
    check('"Menu" on the pause sign saves and goes to the menu',
          onMenu && onMenu.gameStarted && onMenu.buttons.some((b) => b.text === 'Continue') && onMenu.xp >= paused.xp,
          onMenu ? progress(onMenu) : 'not on the menu');

    // A reload and a closed tab in the middle of a game, without waiting for anything: the
    // game saves as the page goes and journals what IndexedDB has not taken yet.
    const beforeReload = await playAWhile(page);
    const reloaded = await reloadToTheMenu(page);
    check('a reload in the middle of a game keeps its progress', keptAtLeast(reloaded, beforeReload),
          `${progress(beforeReload)} before, ${progress(reloaded)} after the reload`);
    const beforeClosing = await playAWhile(page);
    await page.close({ runBeforeUnload: true });
    let visit = await browser.newPage();
    watchForProblems(visit, problems);
    await visit.goto(url, { waitUntil: 'load' });
    const afterClosing = await toTheMenu(visit);
    check('a tab closed in the middle of a game keeps its progress', keptAtLeast(afterClosing, beforeClosing),
          `${progress(beforeClosing)} when closed, ${progress(afterClosing)} on the next visit`);

    // A real tab switch hides the page (the game saves), then the browser is killed unseen.
    const beforeSwitch = await playAWhile(visit);
    const otherTab = await browser.newPage();
    await otherTab.bringToFront();
    await visit.waitForFunction(() => document.hidden, { timeout: 5000 }).catch(() => {});
    const hiddenAfterSwitch = await visit.evaluate(() => document.hidden);
    await new Promise((r) => setTimeout(r, 300));
    browser.process().kill('SIGKILL');
    browser = await launchBrowser(chromium, profile);
    visit = await browser.newPage();
    watchForProblems(visit, problems);
    await visit.goto(url, { waitUntil: 'load' });
    const afterKill = await toTheMenu(visit);
    check('a tab switch, then a killed browser, keeps the progress',
          hiddenAfterSwitch && keptAtLeast(afterKill, beforeSwitch),
          `${progress(beforeSwitch)} at the switch (page ${hiddenAfterSwitch ? '' : 'not '}hidden), ` +
          `${progress(afterKill)} after the kill`);

    // Held upright, the phone shows the hint and the game waits behind it, paused.
    const upright = { ...phone, width: phone.height, height: phone.width, isLandscape: false };
    await startPlaying(visit);
    await visit.setViewport(upright);
    const behindHint = await waitFor(visit, 'the pause behind the hint', (s) => s.paused, 3000).catch(() => null);
    await visit.setViewport(phone);
    const turnedBack = await state(visit);
    check('the game pauses behind the portrait hint', behindHint !== null && turnedBack.paused);
    const resumeButton = turnedBack.buttons.find((b) => b.text === 'Resume');
    if (resumeButton) await tap(visit, resumeButton, turnedBack.visible);
    page = visit;

    // Installable: chromium's own check of the manifest, icons and service worker.
    await page.waitForFunction(async () => (await navigator.serviceWorker.ready) && navigator.serviceWorker.controller,
                               { timeout: 30000 }).catch(() => {});
    const devtools = await page.createCDPSession();
    const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
    check('the page passes the installability check', installabilityErrors.length === 0,
          installabilityErrors.map((e) => e.errorId).join(', '));
    const icon = await browser.newPage();
    await icon.setViewport({ width: 560, height: 560, deviceScaleFactor: 1 });
    await icon.goto(`${url}icons/512.png`);
    await screenshot(icon, 'installed-icon');
    const favicon = await icon.goto(`${url}favicon.ico`);
    check('/favicon.ico is there', favicon.ok() && favicon.headers()['content-type']?.includes('icon'),
          `${favicon.status()} ${favicon.headers()['content-type']}`);
    await icon.close();

    // Offline: once the service worker has kept the build, a reload without any server plays.
    const keptFiles = await page.evaluate(async () => {
      const names = await caches.keys();
      return names.length ? (await (await caches.open(names[0])).keys()).length : 0;
    });
    serverDown = true;
    await stopServer(server);
    let offlinePlay = null;
    try {
      await page.reload({ waitUntil: 'load' });
      offlinePlay = await startPlaying(page);
    } catch (error) {
      console.log(`  offline: ${error.message}`);
    }
    check('an offline reload plays', offlinePlay !== null && swimming(offlinePlay), `${keptFiles} files kept`);
    ({ server } = await startServer(port));
    serverDown = false;

    // A German browser (as its user sets it, not by script) sees German texts on the page:
    // while it loads and on the hint, and the game's language screen in German.
    const germanProfile = mkdtempSync(join(tmpdir(), 'gillcrest-chromium-de-'));
    const germanBrowser = await launchBrowser(chromium, germanProfile, 'de-DE');
    try {
      const germanPage = await germanBrowser.newPage();
      watchForProblems(germanPage, problems);
      await germanPage.goto(url, { waitUntil: 'domcontentloaded' });
      const loadingText = await germanPage.evaluate(() => document.getElementById('status').textContent);
      await germanPage.setViewport(upright);
      const hintText = await germanPage.evaluate(() => document.getElementById('turn').innerText.trim());
      await new Promise((r) => setTimeout(r, 500));
      await screenshot(germanPage, 'portrait-german');
      check('a German browser sees German loading and portrait texts',
            loadingText.startsWith('Wird geladen') && hintText === 'Dreh dein Handy zum Spielen',
            `"${loadingText}", "${hintText}"`);
      await germanPage.setViewport(phone);
      const asked = await waitFor(germanPage, 'the first question', (s) => s.buttons.length > 0, 30000);
      check('the game takes the browser\'s language, and asks no cloud question',
            asked.buttons.some((b) => b.text === 'Nicht mehr fragen') && !asked.buttons.some((b) => b.text === 'Nein'),
            asked.buttons.map((b) => b.text).filter(Boolean).join(', '));
    } finally {
      await germanBrowser.close();
      rmSync(germanProfile, { recursive: true, force: true });
    }

    // The first frame over a phone's slow link (9 Mbit/s, 40 ms), from a fresh profile each
    // time; the median of three, as the machine running the test may be busy.
    const slowFirstFrames = [];
    for (let run = 0; run < 3; run++) {
      slowFirstFrames.push(await firstFrameOverASlowLink(browser, url, problems, run === 0 ? 'slow-link-loading' : ''));
    }
    const slowFirstFrame = [...slowFirstFrames].sort((a, b) => a - b)[1];
    check('first frame at most 2.5 s over 9 Mbit/s with 40 ms latency', slowFirstFrame <= 2500,
          `median ${slowFirstFrame} ms of ${slowFirstFrames.join(', ')} ms`);

    if (perf) {
      await startPlaying(page);
      const frames = await measureFrames(page, Number(process.env.PERF_SECONDS || 60));
      const work = describeTimes('browser, game work per refresh', frames.work);
      const intervals = describeTimes('browser, time between frames', frames.intervals);
      check('frame time p99 under 20 ms', intervals.p99 < 20, `${intervals.p99.toFixed(2)} ms`);
      const settled = await page.evaluate(() => Module.canvas.width / Module.canvas.getBoundingClientRect().width);
      const steps = await page.evaluate(() => Module.reefDrawingScaleSteps());
      console.log(`perf browser drawing scale after the minute: ${settled.toFixed(2)} pixels per CSS pixel ` +
                  `(the screen has ${phone.deviceScaleFactor}; stepped down ${steps.map((step) =>
                    `to ${step.scale} at ${(step.atMs / 1000).toFixed(1)} s`).join(', ') || 'never'})`);
      console.log(`perf browser figures: ${JSON.stringify({ work, intervals })}`);
      console.log(`perf ${desktopBaseline()}`);
      await screenshot(page, 'after-a-minute');
    }
    const sizes = downloadSizes();
    check('total download under 15 MB', sizes.raw < 15e6,
          `${(sizes.raw / 1e6).toFixed(2)} MB, ${(sizes.sent / 1e6).toFixed(2)} MB as sent, ` +
          `${(sizes.firstSent / 1e6).toFixed(2)} MB of it before the first frame`);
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
