-- wrk script: each connection plays one benchmark player. ROUTE (environment) picks
-- the request: "login", "register" (a login with a guest id never seen, so a new
-- account each time), "load" or "save" (a 50 KB record that changes every time).
-- Any answer other than HTTP 200 with result 1 counts as a failure; done() prints
-- them next to wrk's socket errors, and server.sh fails the run on either.
local route = os.getenv("ROUTE") or "save"
local players_file = os.getenv("PLAYERS")
local players = {}
for line in io.lines(players_file) do
  local id, token, version, guest = line:match("(%S+) (%S+) (%S+) (%S+)")
  players[#players + 1] = {id = id, token = token, version = version, guest = guest}
end

-- A record shaped like a player's: many small objects, about 50 KB in all.
local parts = {}
for i = 1, 420 do
  parts[#parts + 1] = string.format('{"id":%d,"count":%d,"shipped":%d,"pieces":%d,"name":"wear_%06d","flags":[1,0,1]}', i, i % 7, i % 3, i % 11, i)
end
local wear = table.concat(parts, ",")
local notes = string.rep("n", 8000)

-- Every save differs from the one before at its start and its end and in its length,
-- so the storage rewrites every page of the record (SQLite skips pages whose bytes
-- are unchanged, which would make saves that write nothing look fast).
local function record(seq)
  return '{"gold":' .. seq .. ',"ticket":77,"wear":[' .. wear .. '],"notes":"' .. notes ..
    string.rep("s", seq % 17) .. '","seq":' .. seq .. '}'
end

local counter = 0
local threads = {}
function setup(thread)
  thread:set("first", counter)
  thread:set("failures", 0)
  counter = counter + 1
  threads[#threads + 1] = thread
end

local heads = {}
local seq = 0
function init(args)
  local n = #players
  for i = 1, n do
    local p = players[((first + i - 1) % n) + 1]
    heads[i] = {player = p, headers = {["Content-Type"] = "application/json", ["package"] = "com.hemline.game",
      ["device_uuid"] = "bench", ["app_ver"] = "1.0.0", ["device_type"] = "AOS", ["access_token"] = p.token}}
  end
  seq = first * 1000000000
end

local next_player = 0
function request()
  next_player = next_player % #heads + 1
  local h = heads[next_player]
  local p = h.player
  if route == "login" then
    return wrk.format("POST", "/auth/login", h.headers, '{"LOGIN_TYPE":"guest","AUTH_ID":"' .. p.guest .. '","AD_ID":""}')
  elseif route == "register" then
    seq = seq + 1
    return wrk.format("POST", "/auth/login", h.headers, '{"LOGIN_TYPE":"guest","AUTH_ID":"benchnewaccount' .. seq .. '","AD_ID":""}')
  elseif route == "load" then
    return wrk.format("POST", "/userdata/load_data", h.headers, '{"USER_ID":"' .. p.id .. '","CHANNEL":1}')
  end
  seq = seq + 1
  return wrk.format("POST", "/userdata/save_data", h.headers,
    '{"USER_DATA":' .. record(seq) .. ',"USER_ID":"' .. p.id .. '","DATA_VERSION":' .. p.version .. ',"CHANNEL":1}')
end

function response(status, headers, body)
  if status ~= 200 or not body:find('"result":1', 1, true) then failures = failures + 1 end
end

function done(summary, latency, requests)
  local failed = 0
  for _, t in ipairs(threads) do failed = failed + t:get("failures") end
  local rps = summary.requests / (summary.duration / 1e6)
  io.write(string.format("RESULT rps=%.1f p99_ms=%.2f errors=%d failures=%d\n", rps, latency:percentile(99) / 1000,
    summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.status + summary.errors.timeout,
    failed))
end
