-- wrk script: each connection plays one benchmark player. ROUTE (environment) picks
-- the request: "login", "load" or "save" (a 50 KB record).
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
local record = '{"gold":123456,"ticket":77,"wear":[' .. table.concat(parts, ",") .. '],"notes":"' .. string.rep("n", 8000) .. '"}'

local counter = 0
function setup(thread)
  thread:set("first", counter)
  counter = counter + 1
end

local requests = {}
function init(args)
  local n = #players
  for i = 1, n do
    local p = players[((first + i - 1) % n) + 1]
    local headers = {["Content-Type"] = "application/json", ["package"] = "com.hemline.game", ["device_uuid"] = "bench",
                     ["app_ver"] = "1.0.0", ["device_type"] = "AOS", ["access_token"] = p.token}
    local path, body
    if route == "login" then
      path, body = "/auth/login", '{"LOGIN_TYPE":"guest","AUTH_ID":"' .. p.guest .. '","AD_ID":""}'
    elseif route == "load" then
      path, body = "/userdata/load_data", '{"USER_ID":"' .. p.id .. '","CHANNEL":1}'
    else
      path, body = "/userdata/save_data",
        '{"USER_DATA":' .. record .. ',"USER_ID":"' .. p.id .. '","DATA_VERSION":' .. p.version .. ',"CHANNEL":1}'
    end
    requests[i] = wrk.format("POST", path, headers, body)
  end
end

local next_request = 0
function request()
  next_request = next_request % #requests + 1
  return requests[next_request]
end

local failures = 0
function response(status, headers, body)
  if status ~= 200 or not body:find('"result":1', 1, true) then failures = failures + 1 end
end

function done(summary, latency, requests)
  local rps = summary.requests / (summary.duration / 1e6)
  io.write(string.format("RESULT rps=%.1f p99_ms=%.2f errors=%d\n", rps, latency:percentile(99) / 1000,
    summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.status + summary.errors.timeout))
end
