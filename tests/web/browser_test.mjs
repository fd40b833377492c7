// The web page of the complex in headless Chromium, driven through the DevTools protocol
// against a local static server, as a student uses it: the arch example from the menu, the
// force method's worked example of InstKvin.doc by its "Как это набрать" keys and the stability
// example of Inbrusk.doc by its keys; each report read from the page's screen, the data file and
// the report downloaded through the page and compared byte for byte with what the native build
// writes; a data file put in through "Открыть файл…"; the page reloaded and the force-method
// task opened again with "Со старыми данными"; printing captured; screenshots left to look at.
//
//   node browser_test.mjs SITE NATIVE_STROYMEH SOURCE_DIR OUT_DIR
//
// SITE is build-web/site, NATIVE_STROYMEH the native build's executable, OUT_DIR a folder for
// the downloads and the screenshots. Exits 0 when every check passed.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { launchChromium, startServer } from "./page_server.mjs";

const [site, nativeExe, sourceDir, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: node browser_test.mjs SITE NATIVE_STROYMEH SOURCE_DIR OUT_DIR");
  process.exit(2);
}
const downloads = path.join(outDir, "downloads");
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(downloads, { recursive: true });
const testData = path.join(sourceDir, "tests", "data");

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) {
    ++passes;
  } else {
    ++failures;
    console.log("FAIL: " + what);
  }
}

// --- the server and the browser ---
const { server, url } = await startServer(site);
const { browser, close: closeBrowser } = await launchChromium();
let page;
let cdp;
const dialogs = [];

async function openPage() {
  page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 640 });
  page.on("pageerror", (e) => check(false, "page error: " + e.message));
  page.on("console", (m) => {
    if (m.type() === "error" && !/favicon/.test(m.text())) console.log("console: " + m.text());
  });
  page.on("dialog", async (d) => {
    dialogs.push(d.type());
    await d.dismiss();
  });
  // What F5 sends to the browser's print dialog.
  await page.evaluateOnNewDocument(() => {
    window.printed = [];
    window.print = () => window.printed.push(document.getElementById("printout").textContent);
  });
  cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.goto(url);
}

// --- the screen ---
async function screenText() {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll("#screen > div")).map((row) => row.textContent)
      .join("\n"));
}
async function waitFor(text, timeout = 20000) {
  try {
    await page.waitForFunction((t) => document.getElementById("screen").textContent.includes(t),
      { timeout, polling: "mutation" }, text);
  } catch (e) {
    console.log("---- the screen ----\n" + await screenText());
    throw new Error('"' + text + '" did not appear');
  }
}

// --- the keyboard, as Chromium delivers a real key: its code, its key and the typed text ---
const RUSSIAN = "йqцwуeкrеtнyгuшiщoзpх[ъ]фaыsвdаfпgрhоjлkдlж;э'яzчxсcмvиbтnьmб,ю.ё`";
const PUNCTUATION = { "-": "Minus", ".": "Period", ",": "Comma", " ": "Space", "=": "Equal",
  ";": "Semicolon", "[": "BracketLeft", "]": "BracketRight", "'": "Quote", "`": "Backquote" };
const NAMED = { Enter: 13, Tab: 9, Escape: 27, Backspace: 8, ArrowUp: 38, ArrowDown: 40,
  ArrowLeft: 37, ArrowRight: 39, PageUp: 33, PageDown: 34, Home: 36, End: 35, Insert: 45,
  Delete: 46 };
function codeOf(ch) {
  const lower = ch.toLowerCase();
  if (/[a-z]/.test(lower)) return "Key" + lower.toUpperCase();
  if (/[0-9]/.test(ch)) return "Digit" + ch;
  const at = RUSSIAN.indexOf(lower);
  if (at >= 0 && at % 2 === 0) return codeOf(RUSSIAN[at + 1]);
  return PUNCTUATION[ch];
}
async function keyEvent(key, code, vk, text, modifiers) {
  await cdp.send("Input.dispatchKeyEvent", { type: text ? "keyDown" : "rawKeyDown", key, code,
    windowsVirtualKeyCode: vk, text: text || undefined, modifiers });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key, code,
    windowsVirtualKeyCode: vk, modifiers });
}
// A named key ("F3", "Enter", "ArrowDown"), with Alt, Ctrl or Shift ("Alt+X").
async function press(name) {
  const parts = name.split("+");
  const key = parts.pop();
  const modifiers = (parts.includes("Alt") ? 1 : 0) | (parts.includes("Ctrl") ? 2 : 0) |
    (parts.includes("Shift") ? 8 : 0);
  if (/^F\d+$/.test(key)) return keyEvent(key, key, 111 + Number(key.slice(1)), "", modifiers);
  if (key in NAMED) {
    return keyEvent(key, key, NAMED[key], key === "Enter" ? "\r" : "", modifiers);
  }
  // Alt or Ctrl with a character: the key of the character.
  const code = codeOf(key);
  const vk = code.startsWith("Key") || code.startsWith("Digit") ? code.slice(-1).charCodeAt(0) : 0;
  return keyEvent(key, code, vk, modifiers & 3 ? "" : key, modifiers);
}
async function type(text) {
  for (const ch of text) {
    const code = codeOf(ch);
    if (!code) throw new Error("no key for " + ch);
    const shift = ch !== ch.toLowerCase() ? 8 : 0;
    const vk = code.startsWith("Key") || code.startsWith("Digit")
      ? code.slice(-1).charCodeAt(0) : ch === "-" ? 189 : ch === "." ? 190 : 32;
    await keyEvent(ch, code, vk, ch, shift);
  }
}
// Values and keys as an instruction lists them: "Tab", "Enter" and the arrows by name,
// anything else typed.
async function keys(list) {
  for (const item of list) {
    if (item === "Tab" || item === "Enter" || item in NAMED || /^(F\d+|Alt\+.|Shift\+Tab)$/u
      .test(item)) {
      await press(item);
    } else {
      await type(item);
    }
  }
}

// --- files through the page's buttons ---
async function download(name) {
  const target = path.join(downloads, name);
  fs.rmSync(target, { force: true });
  await page.click("#download");
  await page.waitForSelector("#panel button.file");
  const buttons = await page.$$("#panel button.file");
  let clicked = false;
  for (const b of buttons) {
    if (await b.evaluate((e) => e.textContent) === name) {
      await b.click();
      clicked = true;
      break;
    }
  }
  if (!clicked) throw new Error(name + " is not in the download list");
  for (let i = 0; i < 200; ++i) {
    if (fs.existsSync(target) && !fs.existsSync(target + ".crdownload")) {
      return fs.readFileSync(target);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(name + " was not downloaded");
}
function nativeReport(dataFile) {
  const report = dataFile.replace(/\.dat$/, ".native.txt");
  execFileSync(nativeExe, ["compute", dataFile, report]);
  return fs.readFileSync(report);
}
function sameBytes(a, b) {
  return Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
}
const cp866 = new TextDecoder("ibm866");
// What printing sends: the report from its line ".." on, without the lines that begin with "*".
function printable(report) {
  const lines = cp866.decode(report).split(/\r?\n/);
  if (lines.length && lines[lines.length - 1] === "") lines.pop();
  const start = lines.indexOf("..");
  if (start < 0) return "";
  return lines.slice(start).filter((l) => !l.startsWith("*")).map((l) => l + "\n").join("");
}

// A click on the middle of the cell where a text stands on the screen.
async function clickText(text) {
  const where = await page.evaluate((t) => {
    const rowsOf = Array.from(document.querySelectorAll("#screen > div"));
    const y = rowsOf.findIndex((r) => r.textContent.includes(t));
    if (y < 0) return null;
    const x = rowsOf[y].textContent.indexOf(t);
    const box = document.getElementById("screen").getBoundingClientRect();
    const width = box.width / rowsOf[y].textContent.length;
    const height = box.height / rowsOf.length;
    return [box.left + (x + 0.5) * width, box.top + (y + 0.5) * height];
  }, text);
  if (!where) throw new Error('"' + text + '" is not on the screen');
  await page.mouse.click(where[0], where[1]);
}

async function shot(name) {
  await page.screenshot({ path: path.join(outDir, name + ".png") });
}

try {
  // --- the first screen ---
  const t0 = Date.now();
  await openPage();
  await waitFor("В Н И М А Н И Е !");
  console.log("first screen after " + (Date.now() - t0) + " ms (page load included)");
  const rows = await page.evaluate(() => document.querySelectorAll("#screen > div").length);
  check(rows >= 25, "the screen has at least 25 rows: " + rows);
  await press("Enter");
  await waitFor("F1Помощь");

  // --- no key reloads or leaves the page; the instruction texts and the help are in it ---
  await page.evaluate(() => { window.stayed = true; });
  for (const key of ["Ctrl+R", "Alt+ArrowLeft", "Backspace", "F5"]) await press(key);
  await waitFor("Имеющиеся файлы результатов");  // F5 asks for the report to print
  await press("Escape");
  check(await page.evaluate(() => window.stayed === true), "no key reloaded the page");
  await press("F9");
  await waitFor("InstKvin.doc");
  await waitFor("ИНСТРУКЦИЯ");
  await press("F2");
  await press("F1");
  await waitFor("Содержание справки");
  await shot("help");
  await press("Escape");

  // --- the arch example from the menu: "2 Арка", "1 С новыми данными" ---
  await press("F10");
  await type("2");
  await type("1");
  await waitFor("Имя Нового файла");
  await type("ARKA");
  await press("Enter");
  await waitFor("ARKA.txt ?");
  await press("Enter");
  await waitFor("ВВОД ДАННЫХ");
  await keys(["СТ-21", "Tab", "Иванов", "Tab", "Tab", "Tab", "ArrowDown", "Tab", "ArrowDown",
    "Tab", "ArrowDown", "Tab", "20", "Tab", "5", "Tab", "1", "Enter"]);
  await keys(["1", "Tab", "0", "Tab", "0", "Tab", "0", "Enter"]);
  await keys(["10", "Tab", "5", "Enter"]);
  await waitFor("ИСХОДНЫЕ ДАННЫЕ:");
  await waitFor("АРКА ПАРАБОЛИЧЕСКАЯ (IND = 1)");
  await shot("arch-report");
  const archDat = await download("ARKA.dat");
  const archTxt = await download("ARKA.txt");
  check(sameBytes(archDat, fs.readFileSync(path.join(testData, "arch", "example.dat"))),
    "the arch data file is the one the native complex writes for these keys");
  check(sameBytes(archTxt, fs.readFileSync(path.join(testData, "arch", "example.txt"))),
    "the arch report is the native complex's report");
  check(sameBytes(archTxt, nativeReport(path.join(downloads, "ARKA.dat"))),
    "native compute of the arch data file writes the same report");
  await press("F2");

  // --- the force method's worked example of InstKvin.doc, by its "Как это набрать" keys ---
  await press("F3");
  await waitFor("Имя Нового файла");
  await type("PRIMER");
  await press("Enter");
  await waitFor("PRIMER.txt ?");
  await press("Enter");
  await waitFor("ВВОД ДАННЫХ");
  await keys(["СТ-21", "Tab", "Студентов", "Tab", "1", "Tab", "3", "Tab", "1", "Tab", "1", "Tab",
    "ArrowDown", " ", "ArrowDown", " ", "Tab", "Tab", "Tab", "1", "Tab", "ArrowDown", "Enter"]);
  for (const pageKeys of [["3"], ["6", "3", "0"], ["-180", "-45", "0"], ["1", "1", "1"], ["6"],
    ["1"]]) {
    await waitFor("ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ");
    const list = [];
    pageKeys.forEach((v, i) => list.push(...(i ? ["Tab", v] : [v])));
    await keys([...list, "Enter"]);
  }
  await waitFor("ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ");
  const forcesDat = await download("PRIMER.dat");
  const forcesTxt = await download("PRIMER.txt");
  check(sameBytes(forcesDat, fs.readFileSync(path.join(testData, "examples", "forces.dat"))),
    "the force-method data file is the instruction example's, as the native complex writes it");
  check(sameBytes(forcesTxt, nativeReport(path.join(downloads, "PRIMER.dat"))),
    "the force-method report is what the native build writes for it");
  // The report window: its lines as the instruction quotes them, paged down to.
  const quoted = fs.readFileSync(path.join(sourceDir, "data", "InstKvin.txt"), "utf8")
    .split("\n").filter((l) => l.startsWith("@")).map((l) => l.slice(1));
  let seen = await screenText();
  for (let i = 0; i < 40 && !quoted.every((q) => seen.includes(q)); ++i) {
    await press("PageDown");
    await new Promise((r) => setTimeout(r, 50));
    seen += await screenText();
  }
  for (const q of quoted) check(seen.includes(q), "the report window shows \"" + q + "\"");
  await shot("forces-report");

  // --- printing: F5, "Да" ---
  await press("F5");
  await waitFor("Распечатать результаты счета из файла");
  await press("Enter");
  await page.waitForFunction(() => window.printed.length > 0, { timeout: 10000 });
  const printedText = await page.evaluate(() => window.printed[0]);
  check(printedText === printable(forcesTxt),
    "the printout is the report from \"..\" on without the \"*\" lines");
  check(printedText.startsWith("..\n") && !/\n\*/.test(printedText), "the printout's first line");
  await page.emulateMediaType("print");
  const layout = await page.evaluate(() => {
    const out = document.getElementById("printout");
    const style = getComputedStyle(out);
    const probe = document.createElement("span");
    probe.textContent = "0".repeat(80);
    out.appendChild(probe);
    const eighty = probe.getBoundingClientRect().width;
    probe.remove();
    return { shown: style.display !== "none", screen: getComputedStyle(
      document.getElementById("place")).display, font: style.fontFamily,
    width: out.getBoundingClientRect().width, eighty };
  });
  check(layout.shown && layout.screen === "none", "only the printout is printed");
  check(/mono/i.test(layout.font), "the printout is in a monospace font: " + layout.font);
  check(layout.width + 0.5 >= layout.eighty && layout.width < layout.eighty * 1.1,
    "the printout is 80 columns wide: " + JSON.stringify(layout));
  await shot("print");
  await page.emulateMediaType("screen");
  await waitFor("Отчёт отправлен на принтер").catch(() => {});
  await press("Enter");
  await press("F2");

  // --- the stability example of Inbrusk.doc, by its "Как это набрать" keys ---
  const inbrusk = fs.readFileSync(path.join(sourceDir, "data", "Inbrusk.txt"), "utf8");
  const block = inbrusk.slice(inbrusk.indexOf("Как это набрать."),
    inbrusk.indexOf("Три сообщения о ходе решения"));
  const keyLines = [];
  for (const line of block.split("\n")) {
    const tokens = line.trim().split(/\s+/);
    const tab = tokens.indexOf("Tab");
    const enter = tokens.indexOf("Enter");
    if (tab < 1 || enter < tab) continue;
    // Values and keys in turn: value Tab value ... value Enter.
    const typed = tokens.slice(tab - 1, enter + 1);
    if (typed.length % 2 === 0 &&
        typed.every((t, i) => (t === "Tab" || t === "Enter") === (i % 2 === 1))) {
      keyLines.push(typed);
    }
  }
  check(keyLines.length === 7, "the stability instruction lists 7 lines of keys");
  await press("F10");
  await type("5");
  await type("1");
  await waitFor("Имя Нового файла");
  await type("STOIKA");
  await press("Enter");
  await waitFor("STOIKA.txt ?");
  await press("Enter");
  await waitFor("ВВОД ДАННЫХ");
  for (const line of keyLines) await keys(line);
  for (let box = 0; box < 3; ++box) {
    await waitFor(box === 0 ? "ВЫЧИСЛЕH" : box === 1 ? "ОПРЕДЕЛЕH" : "ИССЛЕДОВАH");
    await press("Enter");
  }
  await waitFor("STOIKA.txt");
  const stabilityDat = await download("STOIKA.dat");
  const stabilityTxt = await download("STOIKA.txt");
  check(sameBytes(stabilityDat, fs.readFileSync(path.join(testData, "examples",
    "stability.dat"))), "the stability data file is the instruction example's");
  check(sameBytes(stabilityTxt, nativeReport(path.join(downloads, "STOIKA.dat"))),
    "the stability report is what the native build writes for it");
  const stabilityScreen = await screenText();
  check(stabilityScreen.includes("STOIKA.txt"), "the stability report stands in a window");
  await shot("stability-report");
  await press("F2");

  // --- a data file from the computer: "Открыть файл…" ---
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
  const upload = path.join(outDir, "GAVOT.dat");
  fs.copyFileSync(path.join(testData, "examples", "displacements.dat"), upload);
  await chooser.accept([upload]);
  await page.waitForFunction(() => document.getElementById("state").textContent
    .includes("GAVOT.dat"));
  await press("F6");
  await waitFor("Имеющиеся файлы результатов");
  await press("Escape");

  // --- the mouse: a click on the status line's "F4ZEBR"; a paste into the file name ---
  await clickText("F4ZEBR");
  await waitFor("Имя Нового файла");
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "VSTAVKA");
    document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
  });
  await waitFor("VSTAVKA");
  await press("Escape");
  await waitFor("F4ZEBR");

  // --- a larger page is a larger screen ---
  const sizeOf = () => page.evaluate(() => {
    const all = document.querySelectorAll("#screen > div");
    return [all[0].textContent.length, all.length];
  });
  const before = await sizeOf();
  await page.setViewport({ width: 1400, height: 800 });
  // The clock stands at the right end of the wider menu bar, the status line on the last row.
  await page.waitForFunction((n) => {
    const all = document.querySelectorAll("#screen > div");
    const first = all[0].textContent;
    return first.length > n[0] && all.length > n[1] && /\d\d:\d\d:\d\d$/.test(first) &&
      all[all.length - 1].textContent.includes("F1Помощь");
  }, { timeout: 10000 }, before);
  check(true, "the screen grows with the page");
  await page.setViewport({ width: 1100, height: 640 });

  // --- leaving with a dialog open asks first ---
  await press("F3");
  await waitFor("Имя Нового файла");
  dialogs.length = 0;
  await page.reload({ timeout: 3000 }).catch(() => {});
  check(dialogs.includes("beforeunload"), "leaving while a dialog is open asks first");
  check((await screenText()).includes("Имя Нового файла"), "the page stays after the question");
  await press("Escape");
  await new Promise((r) => setTimeout(r, 300));

  // --- the page reloaded: the working folder is still there; the task again, old data ---
  dialogs.length = 0;
  await page.reload();
  await waitFor("В Н И М А Н И Е !");
  check(dialogs.length === 0, "a reload with nothing typed asks nothing");
  await press("Enter");
  await press("Alt+3");  // the menu "3 Метод сил"
  await waitFor("Со старыми данными");
  await type("2");
  await waitFor("Имя файла данных");
  await waitFor("PRIMER.dat");
  await waitFor("GAVOT.dat");
  await type("PRIMER");
  await press("Enter");
  await waitFor("PRIMER.txt ?");
  await press("Enter");
  await waitFor("ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?");
  await press("Enter");
  await waitFor("ВВОД ДАННЫХ");
  await press("Enter");
  for (let i = 0; i < 6; ++i) {
    await waitFor("ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ");
    await press("Enter");
  }
  await waitFor("ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ");
  check(sameBytes(await download("PRIMER.bak"), forcesDat),
    "the backup after the reload is the first data file");
  check(sameBytes(await download("PRIMER.dat"), forcesDat), "the task saved again unchanged");
  check(sameBytes(await download("PRIMER.txt"), forcesTxt), "the same report after the reload");
  await shot("reloaded");

  // --- Alt+X with the Russian layout on (the key of X types "ч") ends the complex ---
  await press("Alt+ч");
  await page.waitForSelector("#ended", { timeout: 10000 });
  await shot("ended");
} catch (e) {
  ++failures;
  console.log("FAIL: " + e.message);
  if (page) await shot("failure").catch(() => {});
} finally {
  await closeBrowser();
  server.kill();
}
console.log(passes + " passed, " + failures + " failed");
process.exit(failures ? 1 : 0);
