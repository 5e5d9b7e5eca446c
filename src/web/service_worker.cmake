# Writes the service worker into the site with a cache name made from the files it caches.
set(files index.html app.js manifest.webmanifest pocketpitch.js pocketpitch.wasm pocketpitch.data
  icon-192.png icon-512.png)
set(digest "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" one)
  string(APPEND digest "${one}")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING "${digest}" 0 16 VERSION)
list(TRANSFORM files PREPEND "\"./")
list(TRANSFORM files APPEND "\"")
list(JOIN files ", " FILES)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
