// Finishes the browser build in its output folder, after the program is linked:
//  - packs the Resources the program was not linked with (all but what the splash and the
//    loading screen need) into gillcrest-later.data, with gillcrest-later.json saying where
//    each file lies in it; the page fetches them once the game runs;
//  - writes the page (index.html) with its own few texts in the nine languages, taken from
//    the game's translations, and the icons (the game's icon at its sizes, favicon.ico);
//  - writes the service worker with this build's version and files, so that the game plays
//    offline once loaded, and a new build replaces the old copy;
//  - writes gzip and brotli copies of every file that shrinks by them, for tools/web/serve.
// Usage: node finish-build.mjs OUT RESOURCES PAGE_SOURCES ICONS FIRST...
// (FIRST: the Resources paths, files or folders, the program was linked with.)
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [out, resources, pageSources, icons, ...first] = process.argv.slice(2);
if (!first.length) {
  console.error('usage: node finish-build.mjs OUT RESOURCES PAGE_SOURCES ICONS FIRST...');
  process.exit(2);
}

// Every file under folder, as paths relative to root, sorted.
function filesUnder(folder, root = folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path, root) : [relative(root, path)];
  }).sort();
}

function packLaterFiles() {
  const linked = (file) => first.some((path) => file === path || file.startsWith(`${path}/`));
  const later = filesUnder(resources).filter((file) => !linked(file));
  const parts = [];
  const index = { size: 0, files: [] };
  for (const file of later) {
    const bytes = readFileSync(join(resources, file));
    index.files.push({ path: `/Resources/${file}`, start: index.size, end: index.size + bytes.length });
    index.size += bytes.length;
    parts.push(bytes);
  }
  writeFileSync(join(out, 'gillcrest-later.data'), Buffer.concat(parts));
  writeFileSync(join(out, 'gillcrest-later.json'), JSON.stringify(index));
}

const kPageTexts = ['loading', 'turn_phone', 'page_stopped', 'page_ended'];

function unescapeXml(text) {
  return text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');
}

// { language: { key: text } } for the page's own texts, from each language's main group.
function pageTexts() {
  const texts = {};
  const translations = join(resources, 'translate');
  for (const entry of readdirSync(translations, { withFileTypes: true })) {
    let main;
    try {
      main = readFileSync(join(translations, entry.name, 'main.xml'), 'utf8');
    } catch {
      continue;  // the flags and check boxes
    }
    texts[entry.name] = {};
    for (const key of kPageTexts) {
      const found = new RegExp(`<text key="${key}">([^<]*)</text>`).exec(main);
      if (!found) throw new Error(`translate/${entry.name}/main.xml has no "${key}"`);
      texts[entry.name][key] = unescapeXml(found[1]);
    }
  }
  return texts;
}

function writePage() {
  const page = readFileSync(join(pageSources, 'index.html'), 'utf8');
  const placeholder = '/*PAGE_TEXTS*/{}';
  if (!page.includes(placeholder)) throw new Error(`index.html lacks ${placeholder}`);
  // Inside a script element nothing may read as its end tag.
  const texts = JSON.stringify(pageTexts()).replace(/</g, '\\u003c');
  writeFileSync(join(out, 'index.html'), page.replace(placeholder, texts));
  copyFileSync(join(pageSources, 'manifest.webmanifest'), join(out, 'manifest.webmanifest'));
}

const kIconSizes = [16, 32, 48, 128, 256, 512];
const kFaviconSizes = [16, 32, 48];

// An .ico file of PNG pictures (as browsers and every system since 2007 read them).
function iconFile(pngs) {
  const header = Buffer.alloc(6 + 16 * pngs.length);
  header.writeUInt16LE(1, 2);  // an icon
  header.writeUInt16LE(pngs.length, 4);
  let offset = header.length;
  pngs.forEach(({ size, bytes }, i) => {
    const entry = 6 + 16 * i;
    header.writeUInt8(size % 256, entry);  // 256 is written as 0
    header.writeUInt8(size % 256, entry + 1);
    header.writeUInt16LE(1, entry + 4);    // planes
    header.writeUInt16LE(32, entry + 6);   // bits per pixel
    header.writeUInt32LE(bytes.length, entry + 8);
    header.writeUInt32LE(offset, entry + 12);
    offset += bytes.length;
  });
  return Buffer.concat([header, ...pngs.map((png) => png.bytes)]);
}

function writeIcons() {
  mkdirSync(join(out, 'icons'), { recursive: true });
  const png = (size) => readFileSync(join(icons, `${size}x${size}`, 'gillcrest.png'));
  for (const size of kIconSizes) writeFileSync(join(out, 'icons', `${size}.png`), png(size));
  copyFileSync(join(icons, 'scalable', 'gillcrest.svg'), join(out, 'icons', 'icon.svg'));
  writeFileSync(join(out, 'favicon.ico'), iconFile(kFaviconSizes.map((size) => ({ size, bytes: png(size) }))));
}

const compressed = (file) => file.endsWith('.gz') || file.endsWith('.br');

// The version is a digest of every file the worker keeps: any change makes a new one.
function writeServiceWorker() {
  const files = filesUnder(out).filter((file) => !compressed(file) && file !== 'service-worker.js');
  const digest = createHash('sha256');
  for (const file of files) digest.update(file).update(readFileSync(join(out, file)));
  const version = digest.digest('hex').slice(0, 16);
  const worker = readFileSync(join(pageSources, 'service-worker.js'), 'utf8')
    .replace("'__VERSION__'", JSON.stringify(version))
    .replace('[/*FILES*/]', JSON.stringify(['./', ...files]));
  writeFileSync(join(out, 'service-worker.js'), worker);
}

const kCompressible = /\.(html|js|wasm|data|json|webmanifest|ico|svg)$/;

function writeCompressedCopies() {
  for (const file of filesUnder(out)) {
    if (compressed(file)) rmSync(join(out, file));
  }
  for (const file of filesUnder(out).filter((name) => kCompressible.test(name))) {
    const path = join(out, file);
    const bytes = readFileSync(path);
    const copies = {
      gz: gzipSync(bytes, { level: 9 }),
      br: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: bytes.length > 1e6 ? 9 : 11,
                                                [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
    };
    for (const [suffix, copy] of Object.entries(copies)) {
      if (copy.length < 0.95 * bytes.length) writeFileSync(`${path}.${suffix}`, copy);
    }
  }
}

packLaterFiles();
writePage();
writeIcons();
writeServiceWorker();
writeCompressedCopies();
const size = (name) => statSync(join(out, name)).size;
console.log(`finish-build: ${(size('gillcrest-later.data') / 1e6).toFixed(2)} MB of files to follow, ` +
            `${(size('gillcrest.data') / 1e6).toFixed(2)} MB with the program`);
