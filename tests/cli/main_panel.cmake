# A plain headless run boots the game and opens the main panel: the menu is reported to
# the analytics service, the banner is asked of the publisher, and the last frame is a real
# picture (the main panel's skin, which a blank screen's few kilobytes could not hold).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(DATA ${WORK}/data)
execute_process(COMMAND ${GAME} --headless --frames 120 --data-dir ${DATA} --screenshot ${DATA}/main.png
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless run exited ${rc}")
endif()

file(STRINGS ${DATA}/analytics.jsonl menus REGEX "\"open menu\"")
string(FIND "${menus}" "\"name\":\"panel_MainPanel\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no \"open menu\" event for panel_MainPanel in analytics.jsonl: ${menus}")
endif()

file(STRINGS ${DATA}/publisher.jsonl banners REGEX "\"method\":\"openAd\",\"arguments\":\\[\"banner\"\\]")
if(banners STREQUAL "")
  message(FATAL_ERROR "the banner was not asked of the publisher")
endif()

if(NOT EXISTS ${DATA}/main.png)
  message(FATAL_ERROR "no picture written")
endif()
file(SIZE ${DATA}/main.png bytes)
if(bytes LESS 40000)
  message(FATAL_ERROR "the picture of the main panel holds only ${bytes} bytes: a blank screen?")
endif()
