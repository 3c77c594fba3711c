# Fails when a file of the game folders includes anything beyond the standard library, glm and the engine, or when
# the engine includes a platform library (Qt, Box2D, Bullet, curl, OpenAL, the local services' libraries). The
# build runs it before the game libraries compile: cmake -DROOT=src -DGAME=a,b -DENGINE=engine -P this file.

set(platform "Q[A-Za-z]|qt|box2d/|btBullet|bullet/|Bullet|curl/|AL/|platform/|boost/|sqlite3|sodium")
set(engine_only "nlohmann/|stb/|stb_|zlib")

function(check folders pattern)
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

string(REPLACE "," ";" GAME "${GAME}")
set(failures "")
check("${GAME}" "${platform}|${engine_only}")
check("${ENGINE}" "${platform}")
if(failures)
    message(FATAL_ERROR "The game folders may include only the standard library, glm and engine/, and the engine no "
        "platform library:\n${failures}")
endif()
