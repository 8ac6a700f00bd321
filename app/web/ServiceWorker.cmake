# Writes the service worker: the site's files relative to SITE, and a cache name from their
# contents, so a changed build replaces the offline copy and an unchanged one keeps it. FILES are
# cached when the worker installs; LATER (the twice-sized art) only once a page has fetched them.
cmake_policy(SET CMP0057 NEW)
set(listed "'./'")
set(digests "")
foreach(file IN LISTS FILES LATER)
  file(RELATIVE_PATH name ${SITE} ${file})
  if(NOT file IN_LIST LATER)
    string(APPEND listed ", './${name}'")
  endif()
  file(SHA256 ${file} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
