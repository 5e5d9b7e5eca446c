// How the browser build runs in headless Chromium at a phone's size (412x915 at pixel ratio
// 2.6, WebGL 2 through the SwiftShader software renderer): time to the first frame and to a
// usable menu, frames per second and main-thread time per frame in the menu and in a match,
// memory, and the download. Prints JSON; scripts/bench-web turns it into the README's table.
//
//   node tests/web/bench.mjs [SITE_FOLDER] [SECONDS_PER_SAMPLE]
import { readdir, readFile } from "node:fs/promises";
import { resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { Phone, launchBrowser } from "./phone.mjs";
import { serve } from "./static_server.mjs";

const root = resolve(import.meta.dirname, "../..");
const siteFolder = resolve(process.argv[2] ?? `${root}/build-web/game/site`);
const seconds = Number(process.argv[3] ?? 10);

// Notes, at the page's first frame and when its menu first takes a tap, how long since the
// page began to load.
function watchStartUp() {
  window.ppStartUp = {};
  const look = () => {
    const report = typeof Module !== "undefined" && Module._pp_state_report &&
      JSON.parse(UTF8ToString(Module._pp_state_report()));
    if (report && report.frames > 0 && !ppStartUp.firstFrame) ppStartUp.firstFrame = performance.now();
    const play = report && report.screen === "MAIN_MENU" &&
      report.elements.some((e) => e.usable && e.text === "Play");
    if (play) {
      ppStartUp.menu = performance.now();
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function download() {
  let raw = 0;
  let gzip = 0;
  for (const name of await readdir(siteFolder)) {
    const body = await readFile(`${siteFolder}/${name}`);
    raw += body.length;
    gzip += gzipSync(body, { level: 9 }).length;
  }
  return { raw, gzip };
}

// Frames per second and main-thread milliseconds per frame over `seconds` of what is showing.
async function sample(phone, cdp) {
  const metric = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
  };
  const before = await metric();
  const framesBefore = (await phone.report()).frames;
  await phone.sleep(seconds * 1000);
  const after = await metric();
  const frames = (await phone.report()).frames - framesBefore;
  const wall = after.Timestamp - before.Timestamp;
  return { fps: frames / wall, mainThreadMsPerFrame: ((after.TaskDuration - before.TaskDuration) * 1000) / frames };
}

async function main() {
  const site = await serve(siteFolder);
  const browser = await launchBrowser();
  try {
    const phone = await Phone.open(browser, site.url, { beforeLoad: watchStartUp });
    const cdp = phone.cdp;
    await cdp.send("Performance.enable");
    await phone.page.waitForFunction(() => ppStartUp.menu, { timeout: 60000 });
    const startUp = await phone.page.evaluate(() => ppStartUp);
    const menu = await sample(phone, cdp);
    await phone.intoTheMatch();
    const match = await sample(phone, cdp);
    const memory = await phone.page.evaluate(() => ({
      wasmHeap: Module.HEAP8.length,
      jsHeapUsed: performance.memory?.usedJSHeapSize ?? 0,
    }));
    const result = {
      chromium: (await browser.version()),
      firstFrameMs: startUp.firstFrame,
      usableMenuMs: startUp.menu,
      menu,
      match,
      memory,
      download: await download(),
    };
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(`browser benchmark FAILED: ${error.message}`);
  process.exitCode = 1;
});
