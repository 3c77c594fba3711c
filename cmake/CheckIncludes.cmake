# The game's layers and the includes allowed between them. src/CMakeLists.txt reads the table to make one library a
# layer, linked to the layers it may include; the build runs this file as a script before the game libraries
# compile:
#
#     cmake -DROOT=src -DGAME=a,b -DENGINE=engine -P this file
#
# and the script fails when a file of the game folders includes anything beyond the standard library, glm, the
# engine and the layers below its own; or when the engine includes a platform library (Qt, Box2D, Bullet, curl,
# OpenAL, the local services' libraries).
#
# A layer is a folder of src/, or one of pool/'s four folders; pool/'s own files (the picture downloads) are the
# layer "pool". Each row names a layer and the layers directly below it; a layer may include those and whatever
# they may include. Every layer may include the engine.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

set(VANTORO_LAYERS
    "localization:"
    "core: localization"
    "services: core"
    "carrom: services"
    "pool: services"
    "pool/table: pool"
    "pool/session: pool/table"
    "pool/shell: pool/session"
    "pool/kit: pool/shell"
    "match: carrom pool/kit"
    "meta: match"
    "screens: meta"
    "scenes: screens")

# Includes that still climb, each to be cut at its cause: "<file> <the header it includes>". The check fails on a
# climbing include that is not listed, and warns of a listed one that is gone, which should then leave the list.
set(VANTORO_CLIMBING_INCLUDES
    "match/GameManager.cpp meta/tournaments/TournamentManager.h"
    "match/MatchRoad.cpp meta/tournaments/TournamentManager.h"
    "match/MatchService.cpp meta/tournaments/TournamentHandler.h"
    "match/MatchService.cpp meta/tournaments/TournamentManager.h"
    "match/MatchService.cpp meta/tournaments/TournamentScreens.h"
    "match/test/AutomatedTester.cpp meta/rewards/RewardManager.h"
    "match/test/AutomatedTester.cpp meta/tournaments/TournamentHandler.h"
    "match/test/AutomatedTester.cpp meta/tournaments/TournamentManager.h"
    "match/AccountEvents.cpp screens/UiManager.h"
    "match/ComputerMatch.cpp screens/UiManager.h"
    "match/FriendMatch.cpp screens/UiManager.h"
    "match/GameManager.cpp screens/UiManager.h"
    "match/GamePlayHandler.h screens/MatchLink.h"
    "match/LostRoom.cpp screens/UiManager.h"
    "match/MatchEnd.cpp screens/UiManager.h"
    "match/MatchEvents.cpp screens/UiManager.h"
    "match/MatchRoad.cpp screens/UiManager.h"
    "match/MatchService.cpp screens/UiManager.h"
    "match/MatchStart.cpp screens/UiManager.h"
    "match/MultiplayerManager.cpp screens/UiManager.h"
    "match/OpponentPlayer.cpp screens/UiManager.h"
    "match/PlayerCommands.cpp screens/UiManager.h"
    "match/ScreensMatchLink.h screens/MatchLink.h"
    "match/TurnCycle.cpp screens/UiManager.h"
    "match/rooms/NetworkManager.cpp screens/UiManager.h"
    "match/rooms/PhotonNetworkManager.cpp screens/UiManager.h"
    "match/rooms/PunCallbacks.cpp screens/UiManager.h"
    "match/rooms/PunNetwork.cpp screens/UiManager.h"
    "match/test/AutomatedTester.cpp screens/UiManager.h"
    "match/test/TestPanels.cpp screens/UiManager.h"
    "meta/rewards/RewardManager.cpp screens/UiManager.h"
    "meta/store/InGameStoreHandler.cpp screens/UiManager.h"
    "meta/store/StoreUIManager.cpp screens/UiManager.h"
    "meta/tournaments/LeaderboardUIManager.cpp screens/UiManager.h"
    "meta/tournaments/TournamentHandler.cpp screens/UiManager.h"
    "meta/tournaments/TournamentManager.cpp screens/UiManager.h"
    "meta/tournaments/TournamentScreens.cpp screens/UiManager.h"
    "pool/session/GameManager.h pool/kit/Menu.h"
    "pool/session/GameMenu.h pool/kit/Menu.h"
    "pool/session/ServerController.cpp pool/kit/MenuController.h"
    "pool/session/GameManager.cpp pool/shell/GameManager.h"
    "pool/session/GameManager.cpp pool/shell/UIManager.h"
    "pool/session/GameMenu.cpp pool/shell/GameManager.h"
    "pool/session/Profile.cpp pool/shell/GameManager.h"
    "pool/session/ServerController.cpp pool/shell/GameManager.h"
    "pool/session/ServerController.cpp pool/shell/UIManager.h"
    "pool/shell/GameManager.cpp pool/kit/MenuController.h"
    "pool/shell/PoolHud.cpp pool/kit/Menu.h"
    "pool/shell/PoolHud.cpp pool/kit/MenuController.h"
    "pool/shell/PoolHud.cpp pool/kit/MenuEnum.h"
    "pool/shell/PoolHud.cpp pool/kit/Sliders.h"
    "pool/table/CueController.h pool/kit/Menu.h"
    "pool/table/BallController.cpp pool/session/GameManager.h"
    "pool/table/BallController.cpp pool/session/ServerController.h"
    "pool/table/BallInHand.cpp pool/session/GameManager.h"
    "pool/table/BallInHand.cpp pool/session/ServerController.h"
    "pool/table/CueAim.cpp pool/session/GameManager.h"
    "pool/table/CueAim.cpp pool/session/ServerController.h"
    "pool/table/CueControls.cpp pool/session/ServerController.h"
    "pool/table/CueRules.cpp pool/session/GameManager.h"
    "pool/table/CueRules.cpp pool/session/ServerController.h"
    "pool/table/CueShot.cpp pool/session/BallsPositionText.h"
    "pool/table/CueShot.cpp pool/session/GameManager.h"
    "pool/table/CueShot.cpp pool/session/ServerController.h"
    "pool/table/HolleController.cpp pool/session/GameManager.h"
    "pool/table/HolleController.cpp pool/session/ServerController.h"
    "pool/table/LogicAI.cpp pool/session/GameManager.h"
    "pool/table/LogicAI.cpp pool/session/ServerController.h"
    "pool/table/ScriptedPlayer.cpp pool/session/GameManager.h"
    "pool/table/ScriptedPlayer.cpp pool/session/ServerController.h"
    "pool/table/BallController.cpp pool/shell/GameManager.h"
    "pool/table/BallInHand.cpp pool/shell/GameManager.h"
    "pool/table/CueAim.cpp pool/shell/GameManager.h"
    "pool/table/CueControls.cpp pool/shell/GameManager.h"
    "pool/table/CueRules.cpp pool/shell/GameManager.h"
    "pool/table/CueShot.cpp pool/shell/GameManager.h"
    "pool/table/CueShot.cpp pool/shell/UIManager.h"
    "pool/table/HolleController.cpp pool/shell/GameManager.h"
    "pool/table/LogicAI.cpp pool/shell/GameManager.h"
    "pool/table/ScriptedPlayer.cpp pool/shell/GameManager.h"
    "pool/table/TablePhysics.cpp pool/shell/GameManager.h"
    "services/messaging/FirebaseHandler.cpp match/MatchPaths.h"
    "services/social/FriendLists.cpp match/GameManager.h"
    "services/social/FriendNotifications.cpp match/GameManager.h"
    "services/social/FriendRecords.h match/RoomData.h"
    "services/social/OpponentProfile.cpp match/GameManager.h"
    "services/social/OpponentProfile.cpp match/GamePlayHandler.h"
    "services/social/OpponentProfile.cpp match/MatchPaths.h"
    "services/social/OpponentProfile.h match/GetPlayerInfo.h"
    "services/social/FriendLists.cpp screens/UiManager.h"
    "services/social/FriendNotifications.cpp screens/UiManager.h"
    "services/social/OpponentProfile.cpp screens/UiManager.h"
)

# The layer of a file, by its path below src/.
function(vantoro_layer_of path result)
    string(REGEX MATCH "^pool/(table|session|shell|kit)/" sub "${path}")
    if(sub)
        string(REGEX REPLACE "/$" "" layer "${sub}")
    else()
        string(REGEX MATCH "^[a-z]+" layer "${path}")
    endif()
    set(${result} ${layer} PARENT_SCOPE)
endfunction()

# The layers directly below one layer, from the table.
function(vantoro_layers_below layer result)
    set(below "")
    foreach(row ${VANTORO_LAYERS})
        string(REGEX MATCH "^[^:]+" name "${row}")
        if(name STREQUAL layer)
            string(REGEX REPLACE "^[^:]+:[ ]*" "" rest "${row}")
            string(REGEX REPLACE "[ ]+" ";" below "${rest}")
        endif()
    endforeach()
    set(${result} ${below} PARENT_SCOPE)
endfunction()

# Every layer one layer may include: those below it, and theirs.
function(vantoro_layers_reachable layer result)
    vantoro_layers_below(${layer} open)
    set(reached "")
    while(open)
        list(POP_FRONT open next)
        if(NOT next IN_LIST reached)
            list(APPEND reached ${next})
            vantoro_layers_below(${next} further)
            list(APPEND open ${further})
        endif()
    endwhile()
    set(${result} ${reached} PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

set(platform "Q[A-Za-z]|qt|box2d/|btBullet|bullet/|Bullet|curl/|AL/|platform/|boost/|sqlite3|sodium")
set(engine_only "nlohmann/|stb/|stb_|zlib")

function(check_libraries folders pattern)
    foreach(folder ${folders})
        file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
        foreach(path ${files})
            file(STRINGS ${path} lines REGEX "#include[ \t]*[<\"](${pattern})")
            foreach(line ${lines})
                string(APPEND failures "  ${path}: ${line}\n")
            endforeach()
        endforeach()
    endforeach()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

# Every game include of a file that leaves its layer for one it may not include.
function(check_layers folders)
    set(layers "")
    foreach(row ${VANTORO_LAYERS})
        string(REGEX MATCH "^[^:]+" name "${row}")
        list(APPEND layers ${name})
    endforeach()
    set(seen "")
    foreach(folder ${folders})
        file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
        foreach(path ${files})
            vantoro_layer_of(${path} own)
            vantoro_layers_reachable(${own} allowed)
            file(STRINGS "${ROOT}/${path}" lines REGEX "^#include[ \t]*\"[a-z]+/")
            foreach(line ${lines})
                string(REGEX REPLACE "^#include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
                vantoro_layer_of(${header} target)
                if(target STREQUAL own OR NOT target IN_LIST layers OR target IN_LIST allowed)
                    continue()
                endif()
                if("${path} ${header}" IN_LIST VANTORO_CLIMBING_INCLUDES)
                    list(APPEND seen "${path} ${header}")
                else()
                    string(APPEND climbing "  ${path} (${own}) includes ${header} (${target})\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
    foreach(known ${VANTORO_CLIMBING_INCLUDES})
        if(NOT known IN_LIST seen)
            string(APPEND gone "  ${known}\n")
        endif()
    endforeach()
    set(climbing ${climbing} PARENT_SCOPE)
    set(gone ${gone} PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" GAME "${GAME}")
set(failures "")
check_libraries("${GAME}" "${platform}|${engine_only}")
check_libraries("${ENGINE}" "${platform}")
if(failures)
    message(FATAL_ERROR "The game folders may include only the standard library, glm and engine/, and the engine no "
        "platform library:\n${failures}")
endif()
check_layers("${GAME}")
if(gone)
    message(WARNING "These climbing includes are gone; take them off VANTORO_CLIMBING_INCLUDES "
        "in cmake/CheckIncludes.cmake:\n${gone}")
endif()
if(climbing)
    message(FATAL_ERROR "A layer may include only the layers below it (VANTORO_LAYERS in cmake/CheckIncludes.cmake). "
        "Declare what the lower layer needs as an interface of its own, and have the scene builder install the "
        "higher layer's answer:\n${climbing}")
endif()
