// The client side of the conformance check, on the official JavaScript client of the hub
// protocol: connects to the hub given as the only argument with the two headers, answers the
// server's "ServerPush" by invoking "ClientEcho" with the same arguments, checks the result,
// sends "Done" and stops. Exits 0 when all of it worked.
"use strict";

const signalR = require("@microsoft/signalr");

const url = process.argv[2];
if (!url) {
  console.error("usage: node client.js HUB_URL");
  process.exit(2);
}

function fail(why) {
  console.error("client: FAIL " + why);
  process.exit(1);
}

const connection = new signalR.HubConnectionBuilder()
  .withUrl(url, {
    transport: signalR.HttpTransportType.WebSockets,
    headers: { Authorization: "Bearer conformance-token", UniqueId: "conformance-device" },
  })
  .configureLogging(signalR.LogLevel.Warning)
  .build();

const timer = setTimeout(() => fail("timed out"), 20000);
let finished = false;

connection.on("ServerPush", async (text, number, object) => {
  try {
    console.log("client: ok   received ServerPush " + JSON.stringify([text, number, object]));
    const result = await connection.invoke("ClientEcho", text, number, object);
    if (!result || result.echoed !== true || result.count !== 3) {
      fail("unexpected completion " + JSON.stringify(result));
    }
    console.log("client: ok   ClientEcho completed with " + JSON.stringify(result));
    await connection.send("Done", "ok");
    finished = true;
    await connection.stop();
    clearTimeout(timer);
    console.log("client: passed");
    process.exit(0);
  } catch (e) {
    fail((e && e.stack) || String(e));
  }
});

connection.onclose((error) => {
  if (!finished) fail("the connection closed early" + (error ? ": " + error : ""));
});

connection.start().catch((e) => fail("start failed: " + e));
