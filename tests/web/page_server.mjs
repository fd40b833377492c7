// What the browser test and the page's benchmark share: the page's folder served by a local
// static server (on the loopback address only) and Debian's Chromium, headless, in a profile of
// its own that is removed when the browser is closed.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

// python3's http.server on a free port of 127.0.0.1: { server, url }.
export function startServer(site) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "-d",
      site, "0"], { stdio: ["ignore", "pipe", "pipe"] });
    let seen = "";
    server.stdout.on("data", (data) => {
      seen += data;
      const port = /port (\d+)/.exec(seen);
      if (port) resolve({ server, url: "http://127.0.0.1:" + port[1] + "/" });
    });
    server.on("exit", (code) => reject(new Error("the static server ended: " + code)));
  });
}

// A fresh headless Chromium (CHROMIUM, or Debian's /usr/bin/chromium); close() removes its
// profile too.
export async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "stroymeh-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--lang=ru"],
  });
  return {
    browser,
    close: async () => {
      await browser.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
