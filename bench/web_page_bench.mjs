// The web page's speed and size, measured in Debian's headless Chromium against a local static
// server (a benchmark, not a test: it prints figures and passes no judgement but its goals').
//
//   node bench/web_page_bench.mjs [SITE] [RUNS]
//
// SITE is build-web/site by default (tools/web.sh builds it). It prints:
// - the time from the start of the page's load to the first screen (the start-up notice drawn),
//   each run in a fresh browser profile, so nothing is cached;
// - for keystrokes typed into the file dialog's input line, the time from the key event to the
//   screen's change, and how many of them changed the screen before the next animation frame
//   (that is, were drawn within the frame of the key);
// - the size of the page's files, raw and compressed with gzip -9.
// The goals: the first screen within 1 s, every keystroke within its frame, under 3 MB compressed.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { launchChromium, startServer } from "../tests/web/page_server.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const site = path.resolve(process.argv[2] || path.join(here, "..", "build-web", "site"));
const runs = Number(process.argv[3] || 5);

async function withBrowser(work) {
  const { browser, close } = await launchChromium();
  try {
    return await work(browser);
  } finally {
    await close();
  }
}

// Marks the first time the screen holds the start-up notice, in the page's own clock (from the
// start of its navigation).
function watchFirstScreen() {
  window.firstScreen = 0;
  new MutationObserver(function (changes, observer) {
    const screen = document.getElementById("screen");
    if (screen && screen.textContent.includes("В Н И М А Н И Е")) {
      window.firstScreen = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const { server, url } = await startServer(site);
try {
  const firstScreens = [];
  for (let i = 0; i < runs; ++i) {
    firstScreens.push(await withBrowser(async (browser) => {
      const page = await browser.newPage();
      await page.setViewport({ width: 1100, height: 640 });
      await page.evaluateOnNewDocument(watchFirstScreen);
      await page.goto(url);
      await page.waitForFunction(() => window.firstScreen > 0, { timeout: 20000 });
      return page.evaluate(() => window.firstScreen);
    }));
  }

  const keys = await withBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 640 });
    // Ahead of the page's own listener, which hands the key to the program at once.
    await page.evaluateOnNewDocument(() => {
      window.keyTimes = null;
      window.addEventListener("keydown", (e) => {
        if (!window.armed) return;
        window.armed = false;
        window.keyTimes = { down: performance.now(), drawn: 0, frame: 0 };
        requestAnimationFrame((t) => { window.keyTimes.frame = t; });
      }, true);
    });
    await page.goto(url);
    const waitText = (t) => page.waitForFunction((s) => document.getElementById("screen")
      .textContent.includes(s), { timeout: 20000, polling: "mutation" }, t);
    await waitText("В Н И М А Н И Е");
    await page.keyboard.press("Enter");
    await page.keyboard.press("F3");
    await waitText("Имя Нового файла");
    const latencies = [];
    let inFrame = 0;
    for (let i = 0; i < 60; ++i) {
      const key = i % 10 === 9 ? "Backspace" : String.fromCharCode(65 + (i % 26));
      await page.evaluate(() => {
        window.keyTimes = null;
        window.armed = true;
        const screen = document.getElementById("screen");
        const observer = new MutationObserver(() => {
          if (window.keyTimes && !window.keyTimes.drawn) window.keyTimes.drawn = performance.now();
        });
        observer.observe(screen, { subtree: true, childList: true, characterData: true });
        window.stopWatching = () => observer.disconnect();
      });
      await page.keyboard.press(key);
      await page.waitForFunction(() => window.keyTimes && window.keyTimes.drawn > 0 &&
        window.keyTimes.frame > 0, { timeout: 5000 });
      const t = await page.evaluate(() => {
        window.stopWatching();
        return window.keyTimes;
      });
      latencies.push(t.drawn - t.down);
      if (t.drawn <= t.frame) ++inFrame;
    }
    return { latencies, inFrame };
  });

  let raw = 0;
  let packed = 0;
  const sizes = [];
  for (const name of fs.readdirSync(site).sort()) {
    const bytes = fs.readFileSync(path.join(site, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    sizes.push("  " + name + ": " + bytes.length + " bytes, " + gz + " gzip -9");
  }

  console.log("first screen (ms after the start of the load, " + runs + " fresh profiles): " +
    "median " + median(firstScreens).toFixed(0) + ", worst " +
    Math.max(...firstScreens).toFixed(0) + " (goal: under 1000)");
  console.log("keystroke to screen (ms, " + keys.latencies.length + " keys): median " +
    median(keys.latencies).toFixed(1) + ", worst " + Math.max(...keys.latencies).toFixed(1) +
    "; drawn before the next frame: " + keys.inFrame + " of " + keys.latencies.length +
    " (goal: all)");
  console.log("the page's files: " + raw + " bytes, " + packed + " compressed (goal: under " +
    3 * 1024 * 1024 + ")");
  console.log(sizes.join("\n"));
} finally {
  server.kill();
}
