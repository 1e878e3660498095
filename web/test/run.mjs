// Drives the built page in Debian's headless chromium over its DevTools protocol, as a phone
// would show it (390x844, touch), and checks what a player would see.
// Usage: node web/test/run.mjs PAGE_DIR OUT_DIR [CASE...]
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";

const [pageDir, outDir, ...only] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error("usage: node web/test/run.mjs PAGE_DIR OUT_DIR [CASE...]");
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const flags = [
  "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync",
  // No GPU here: WebGL comes from SwiftShader, chromium's software GL.
  "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
];
// Chromium's sandbox refuses to start as root; anyone else keeps it.
if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
const phone = { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const server = await serve(pageDir);
const origin = `http://127.0.0.1:${server.address().port}`;

// A browser with a new, empty profile, gone after the case.
async function withBrowser(use, extraFlags = []) {
  const profile = mkdtempSync(join(tmpdir(), "tidepaw-chromium-"));
  const browser = await puppeteer.launch({ executablePath: chromium, userDataDir: profile, args: [...flags, ...extraFlags] });
  try {
    return await use(browser);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// A tab on the page that keeps every console line.
async function open(browser, query = "") {
  const page = await browser.newPage();
  await page.setViewport(phone);
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push("pageerror: " + error.message));
  await page.goto(`${origin}/index.html${query}`);
  return { page, lines };
}

async function waitForLine(tab, pattern, seconds) {
  for (let waited = 0; waited < seconds * 10; ++waited) {
    const line = tab.lines.find((text) => pattern.test(text));
    if (line) return line;
    await sleep(100);
  }
  throw new Error(`no console line like ${pattern} within ${seconds} s; the page said:\n  ` + tab.lines.join("\n  "));
}

async function position(tab, path) {
  const answer = await tab.page.evaluate((p) => Module.ccall("tidepaw_position", "string", ["string"], [p]), path);
  if (!answer) throw new Error(`the game has no object at ${path}`);
  const [x, y, screenX, screenY, shown] = answer.split(" ").map(Number);
  return { x, y, screenX, screenY, shown: shown === 1 };
}

// Waits for an object to be shown and taps its place on the screen with a finger.
async function tapObject(tab, path, seconds = 10) {
  for (let waited = 0; ; waited += 0.2) {
    try {
      const at = await position(tab, path);
      if (!at.shown) throw new Error(`${path} is not shown`);
      const ratio = await tab.page.evaluate(() => window.devicePixelRatio);
      const box = await tab.page.evaluate(() => {
        const r = document.getElementById("canvas").getBoundingClientRect();
        return { left: r.left, top: r.top };
      });
      await tab.page.touchscreen.tap(box.left + at.screenX / ratio, box.top + at.screenY / ratio);
      return at;
    } catch (error) {
      if (waited >= seconds) throw error;
      await sleep(200);
    }
  }
}

// The keys of the save in the browser's storage, as the game wrote them.
async function savedKeys(tab) {
  const text = await tab.page.evaluate(() => localStorage.getItem("tidepaw.save"));
  if (text === null) return {};
  const document = JSON.parse(text);
  if (document.format !== "tidepaw-save" || document.version !== 1) throw new Error("the save is not a tidepaw-save document");
  return document.keys;
}

async function waitForSave(tab, test, seconds) {
  for (let waited = 0; waited < seconds * 10; ++waited) {
    const keys = await savedKeys(tab);
    if (test(keys)) return keys;
    await sleep(100);
  }
  throw new Error(`the save never got there: ${JSON.stringify(await savedKeys(tab))}`);
}

function noErrors(tab) {
  const errors = tab.lines.filter((line) => /error/i.test(line));
  if (errors.length) throw new Error("the page reported:\n  " + errors.join("\n  "));
}

// How much of the picture is one colour, and how many colours it has, counted in the page.
async function colours(tab, png) {
  return tab.page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 16) {
      const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const most = Math.max(...counts.values());
    return { distinct: counts.size, largestShare: most / (pixels.length / 16) };
  }, png);
}

const cases = {
  async "first-frame"() {
    return withBrowser(async (browser) => {
      const tab = await open(browser);
      const line = await waitForLine(tab, /tidepaw: first frame after/, 60);
      await sleep(500);
      const shot = join(outDir, "first-frame.png");
      const png = await tab.page.screenshot({ path: shot, encoding: "base64" });
      const seen = await colours(tab, png);
      if (seen.distinct < 50 || seen.largestShare > 0.8)
        throw new Error(`the first frame looks blank (${seen.distinct} colours, one of them ${Math.round(seen.largestShare * 100)}%)`);
      return `${line.replace("tidepaw: ", "")}; ${seen.distinct} colours; ${shot}`;
    });
  },

  async "touch-walks-the-cat"() {
    return withBrowser(async (browser) => {
      const tab = await open(browser);
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      const before = await position(tab, "Cat");
      const crate = await tapObject(tab, "World/Home/ToolCrate");
      await sleep(3000);
      const after = await position(tab, "Cat");
      const start = Math.hypot(crate.x - before.x, crate.y - before.y);
      const now = Math.hypot(crate.x - after.x, crate.y - after.y);
      if (!(now < start - 0.5))
        throw new Error(`the cat did not walk to the crate: from ${before.x},${before.y} to ${after.x},${after.y}`);
      await tab.page.screenshot({ path: join(outDir, "after-touch.png") });
      return `the cat walked from ${before.x.toFixed(2)},${before.y.toFixed(2)} to ${after.x.toFixed(2)},${after.y.toFixed(2)}`;
    });
  },

  async "rotation-resizes-the-game"() {
    return withBrowser(async (browser) => {
      const tab = await open(browser);
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      const sizes = [];
      for (const view of [{ width: 844, height: 390 }, { width: 390, height: 844 }]) {
        await tab.page.setViewport({ ...phone, ...view });
        await sleep(800);
        const canvas = await tab.page.evaluate(() => {
          const c = document.getElementById("canvas");
          return { width: c.width, height: c.height, css: c.getBoundingClientRect().width + "x" + c.getBoundingClientRect().height };
        });
        if (canvas.width !== view.width || canvas.height !== view.height)
          throw new Error(`at ${view.width}x${view.height} the canvas draws ${canvas.width}x${canvas.height} (shown ${canvas.css})`);
        sizes.push(`${canvas.width}x${canvas.height}`);
        await tab.page.screenshot({ path: join(outDir, `view-${view.width}x${view.height}.png`) });
      }
      noErrors(tab);
      return `the canvas followed: ${sizes.join(", ")}`;
    });
  },

  async "no-webgl-shows-the-error-page"() {
    return withBrowser(async (browser) => {
      const tab = await open(browser);
      await waitForLine(tab, /tidepaw: .*WebGL/, 20);
      const said = await tab.page.$eval("#failed", (element) => getComputedStyle(element).display !== "none" && element.innerText);
      if (!said || !/WebGL/.test(said)) throw new Error("the page shows no word about WebGL");
      await tab.page.screenshot({ path: join(outDir, "no-webgl.png") });
      return said.replace(/\s+/g, " ").trim();
    }, ["--disable-3d-apis"]);
  },

  async "sound-starts-with-a-touch-and-stops-with-the-tab"() {
    return withBrowser(async (browser) => {
      const tab = await open(browser);
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      const state = () => tab.page.evaluate(() => ({
        visibility: document.visibilityState,
        sound: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none",
        time: Module.ccall("tidepaw_game_time", "number", [], []),
      }));
      await waitForLine(tab, /tidepaw: sounds in after/, 60);
      const lost = tab.lines.find((line) => /did not arrive|sounds did not load/.test(line));
      if (lost) throw new Error(lost);
      const untouched = await state();
      if (untouched.sound !== "suspended") throw new Error(`before any touch the sound is ${untouched.sound}`);
      await tab.page.touchscreen.tap(200, 400);
      await sleep(500);
      const shown = await state();
      if (shown.sound !== "running") throw new Error(`after a touch the sound is ${shown.sound}`);
      const other = await browser.newPage();
      await other.bringToFront();
      await sleep(500);
      const hidden = await state();
      await sleep(2000);
      const stillHidden = await state();
      await tab.page.bringToFront();
      await sleep(500);
      const back = await state();
      if (hidden.visibility !== "hidden") throw new Error("the tab could not be hidden");
      if (hidden.sound !== "suspended") throw new Error(`while hidden the sound is ${hidden.sound}`);
      if (stillHidden.time - hidden.time > 0.05) throw new Error(`game time ran ${stillHidden.time - hidden.time} s while hidden`);
      if (back.sound !== "running") throw new Error(`back in front the sound is ${back.sound}`);
      if (back.time - stillHidden.time > 0.7) throw new Error(`coming back jumped the game ${back.time - stillHidden.time} s ahead`);
      return `sound ${untouched.sound} until a touch; hidden 2 s: the game time moved ${(stillHidden.time - hidden.time).toFixed(3)} s, sound ${hidden.sound}, then ${back.sound}`;
    // As a phone does, the browser keeps sound off until the player touches the page.
    }, ["--autoplay-policy=document-user-activation-required"]);
  },

  async "progress-survives-a-reload"() {
    return withBrowser(async (browser) => {
      const tab = await open(browser);
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      await tapObject(tab, "World/Home/ToolCrate");
      const before = await waitForSave(tab, (keys) => /Axe/.test(keys.bag?.text || ""), 15);
      tab.lines.length = 0;
      await tab.page.reload();
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      await sleep(4000);
      const after = await savedKeys(tab);
      if (JSON.stringify(after.bag) !== JSON.stringify(before.bag)) throw new Error(`the bag was ${JSON.stringify(before.bag)} and is ${JSON.stringify(after.bag)}`);
      const events = await tab.page.evaluate(() => localStorage.getItem("tidepaw.events") || "");
      if (!/"event": "first_launch"/.test(events)) throw new Error(`the event log lost first_launch: ${events}`);
      noErrors(tab);
      return `the bag ${after.bag.text} and the event log (${events.trim().split("\n").length} events) stayed`;
    });
  },

  async "reload-mid-gathering"() {
    return withBrowser(async (browser) => {
      const tab = await open(browser);
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      await tapObject(tab, "World/Home/ToolCrate");
      const opened = await waitForSave(tab, (keys) => /Axe/.test(keys.bag?.text || ""), 15);
      // The cat finishes at the crate first, as the tutorial play waits for it.
      await sleep(6000);
      await tapObject(tab, "World/Home/Pine1");
      // The first hit's batch lands; the reload comes while the cat swings again.
      const hit = await waitForSave(tab, (keys) => JSON.stringify(keys) !== JSON.stringify(opened), 15);
      await sleep(150);
      const last = await tab.page.evaluate(() => localStorage.getItem("tidepaw.save"));
      tab.lines.length = 0;
      await tab.page.reload();
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      await sleep(1000);
      const now = await savedKeys(tab);
      const lastKeys = JSON.parse(last).keys;
      for (const key of Object.keys(hit))
        if (!(key in now)) throw new Error(`the key ${key} of a finished batch is gone after the reload`);
      if (JSON.stringify(now.bag) !== JSON.stringify(lastKeys.bag) || JSON.stringify(now.energy) !== JSON.stringify(lastKeys.energy))
        throw new Error(`the save changed over the reload: ${JSON.stringify(lastKeys)} became ${JSON.stringify(now)}`);
      noErrors(tab);
      return `bag ${now.bag.text}, energy ${now.energy?.int} kept as the last batch left them`;
    });
  },

  async "second-tab-is-refused"() {
    return withBrowser(async (browser) => {
      const first = await open(browser);
      await waitForLine(first, /tidepaw: first frame after/, 60);
      const second = await open(browser);
      await waitForLine(second, /tidepaw: the game is open elsewhere/, 20);
      const said = await second.page.$eval("#failed", (element) => getComputedStyle(element).display !== "none" && element.innerText);
      if (!said) throw new Error("the second tab shows no word about the first");
      await second.page.screenshot({ path: join(outDir, "second-tab.png") });
      await first.page.close();
      const third = await open(browser);
      await waitForLine(third, /tidepaw: first frame after/, 60);
      return said.replace(/\s+/g, " ").trim();
    });
  },
};
cases["play-that-fails-or-is-missing-says-so"] = async () =>
  withBrowser(async (browser) => {
    const missing = await open(browser, "?play=no_such_play");
    await waitForLine(missing, /tidepaw: play no_such_play failed: plays\/no_such_play.play answered 404/, 30);
    const badName = await open(browser, "?play=..%2Fsecret");
    const said = await badName.page.$eval("#failed", (element) => getComputedStyle(element).display !== "none" && element.innerText);
    if (!said || !/is not letters, digits/.test(said)) throw new Error(`a play name with a path in it was not refused: ${said}`);
    return "a missing play and a name with a path are reported";
  });
for (const play of ["tutorial_first_play", "eat", "islands_meadow"]) {
  cases[`play-${play}`] = async () =>
    withBrowser(async (browser) => {
      const tab = await open(browser, `?play=${play}`);
      const line = await waitForLine(tab, new RegExp(`tidepaw: play ${play} (passed|failed)`), 240);
      if (!line.endsWith("passed")) throw new Error(tab.lines.filter((l) => /\.play:|failed/.test(l)).join("\n"));
      return line;
    });
}

// A save past the tutorial, which would otherwise keep the settings closed.
async function seedPastTutorial(browser) {
  const keys = { adsConsent: { int: 1 }, Island1: { int: 1 }, firstLaunch: { int: 10 } };
  for (let step = 0; step < 12; ++step) keys[`Tuttorial${step}`] = { int: 1 };
  const seeded = await browser.newPage();
  await seeded.goto(`${origin}/plays/`).catch(() => {});
  await seeded.evaluate((text) => localStorage.setItem("tidepaw.save", text),
                        JSON.stringify({ format: "tidepaw-save", version: 1, keys }));
  await seeded.close();
}

// Figures for bench/README.md, and screenshots to look at, run only when named:
// node web/test/run.mjs build/web OUT measure (or screens)
const measures = {
  // The HUD and the settings window in English, then in Russian, chosen in the window.
  async screens() {
    return withBrowser(async (browser) => {
      await seedPastTutorial(browser);
      const tab = await open(browser);
      const shoot = async (name) => {
        await sleep(1500);
        await tab.page.screenshot({ path: join(outDir, name) });
      };
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      await shoot("hud-en.png");
      await tapObject(tab, "Canvas/SettingsButton");
      await shoot("settings-en.png");
      await tapObject(tab, "Canvas/SettingsWindow(Clone)/LangRussian");
      await shoot("settings-ru.png");
      tab.lines.length = 0;
      await tab.page.reload();
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      await shoot("hud-ru.png");
      return "hud-en.png, settings-en.png, settings-ru.png, hud-ru.png";
    });
  },
  async measure() {
    const { gzipSync } = await import("node:zlib");
    const { readFileSync } = await import("node:fs");
    const sizes = {};
    // "sounds" is what the game fetches after its first frame.
    for (const page of ["index", "bare", "sounds"]) {
      let total = 0;
      for (const ending of [".html", ".js", ".wasm", ".data"]) {
        try {
          total += gzipSync(readFileSync(join(pageDir, page + ending)), { level: 9 }).length;
        } catch (error) {
          if (error.code !== "ENOENT") throw error;
        }
      }
      sizes[page] = (total / 1e6).toFixed(2) + " MB";
    }
    const firstFrames = {};
    for (const page of ["bare.html", "index.html"]) {
      const times = [];
      for (let run = 0; run < 5; ++run)
        await withBrowser(async (browser) => {
          const tab = await browser.newPage();
          await tab.setViewport(phone);
          await tab.goto(`${origin}/${page}`);
          await tab.waitForFunction(() => Module.firstFrameMs !== undefined, { timeout: 60000 });
          times.push(await tab.evaluate(() => [Module.firstFrameMs, Module.runtimeReadyMs]));
        });
      times.sort((a, b) => a[0] - b[0]);
      firstFrames[page] = `median ${Math.round(times[2][0])} ms, files in and compiled at ${Math.round(times[2][1])} ms ` +
                          `(${times.map((t) => Math.round(t[0])).join(", ")})`;
    }
    const frames = await withBrowser(async (browser) => {
      await seedPastTutorial(browser);
      const tab = await open(browser);
      await waitForLine(tab, /tidepaw: first frame after/, 60);
      const mean = async () => {
        await sleep(1000);
        await tab.page.evaluate(() => Module.ccall("tidepaw_mean_frame_ms", "number", [], []));
        await sleep(4000);
        return (await tab.page.evaluate(() => Module.ccall("tidepaw_mean_frame_ms", "number", [], []))).toFixed(2) + " ms";
      };
      const island = await mean();
      await tapObject(tab, "Canvas/SettingsButton");
      const window = await mean();
      await tab.page.screenshot({ path: join(outDir, "settings-open.png") });
      return { island, window };
    });
    return JSON.stringify({ transferGzip: sizes, firstFrame: firstFrames, frameCost: frames });
  },
};

let failures = 0;
const report = [];
const chosen = only.length ? only : Object.keys(cases);
for (const name of chosen) {
  const run = cases[name] || measures[name];
  if (!run) {
    ++failures;
    report.push(`FAIL ${name}: no such case`);
    continue;
  }
  const began = Date.now();
  try {
    const said = await run();
    report.push(`ok   ${name} (${((Date.now() - began) / 1000).toFixed(1)} s)${said ? ": " + said : ""}`);
  } catch (error) {
    ++failures;
    report.push(`FAIL ${name}: ${error.message}`);
  }
  console.log(report[report.length - 1]);
}
writeFileSync(join(outDir, "report.txt"), report.join("\n") + "\n");
server.close();
console.log(failures ? `${failures} of ${report.length} failed` : `all ${report.length} passed`);
process.exit(failures ? 1 : 0);
