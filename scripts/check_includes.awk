# Checks that includes point down the layers, and that each library is seen only by the folders that wrap it.

BEGIN {
    layerCount = split("platform/base/ platform/scene/ platform/ foundation/ uikit/ app/ analytics/ ads/ devtools/ " \
                       "app/startup/ game/ tools/ benchmarks/ tests/", layers, " ")

    wrappers["^<(nlohmann/|sqlite3|curl/|openssl/|utf8proc|boost/)"] = "^platform/base/"
    wrappers["^<(bullet/|bt[A-Z]|Bullet|LinearMath)"] = "^platform/physics/"
    wrappers["^<(recastnavigation/|Recast|Detour)"] = "^platform/navigation/"
    wrappers["^<tiny_gltf"] = "^platform/model/"
    wrappers["^<(GLES[0-9]|EGL)/"] = "^platform/render/"
    wrappers["^<(SDL2/)?SDL_image"] = "^platform/render/"
    wrappers["^<(SDL2/)?SDL_ttf"] = "^platform/ui/"
    wrappers["^<(SDL2/)?SDL"] = "^platform/(host|render|ui)/"
    wrappers["^<AL/"] = "^platform/audio/"
    wrappers["^<(theora|ogg)/"] = "^platform/video/"
}

# The layer whose folder is the longest start of the path.
function layerOf(path,    i, best) {
    for (i = 1; i <= layerCount; ++i) {
        if (index(path, layers[i]) == 1 && (!best || length(layers[i]) > length(layers[best]))) best = i
    }
    return best
}

function complain(message) {
    printf "%s:%d: %s\n", FILENAME, FNR, message
    failed = 1
}

$1 == "#include" && FILENAME !~ /^(tests|benchmarks)\// {
    if ($2 ~ /^"/) {
        included = layerOf(substr($2, 2))
        if (!included) complain("write the path of " $2 " from the top of the repository")
        else if (included > layerOf(FILENAME)) complain($2 " lies in a higher layer")
    }
    for (library in wrappers) {
        if ($2 ~ library && FILENAME !~ wrappers[library]) complain($2 " belongs to " substr(wrappers[library], 2))
    }
}

END { exit failed }
