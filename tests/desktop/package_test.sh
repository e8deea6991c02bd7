#!/usr/bin/env bash
# Builds the Debian package of a build folder, unpacks it into a scratch folder and checks that
# every file lands where menus, icon themes and software centres look for it:
# package_test.sh BUILD_DIR ICON_SIZES PROGRAM:DESKTOP_ID...   (ICON_SIZES like 16,32,48)
set -u
build="$1"
IFS=, read -r -a sizes <<<"$2"
shift 2
# shellcheck source=tests/shell_test_support.sh
source "$(dirname "$0")/../shell_test_support.sh"

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$scratch"/out/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made ${#debs[@]} packages, not one: ${debs[*]}" >&2
    exit 1
fi
deb="${debs[0]}"
package="$(dpkg-deb -f "$deb" Package)"
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || exit 1

# The package needs what the programs need at run time, the font they are laid out with too.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6printsupport6 fonts-liberation2; do
    [[ ", $depends," =~ ,\ ${needed}[\ ,] ]] || fail "Depends lacks $needed: $depends"
done

# The width and height of a PNG file, from its header.
png_size() {
    local bytes
    read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# The value of KEY in the desktop entry FILE.
entry_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

for program in "$@"; do
    name="${program%%:*}"
    id="${program#*:}"
    [ -x "$root/usr/bin/$name" ] || fail "$name is not an executable in usr/bin"

    entry="$root/usr/share/applications/$id.desktop"
    if [ -f "$entry" ]; then
        exec_command="$(entry_value "$entry" Exec)"
        [ -x "$root/usr/bin/${exec_command%% *}" ] ||
            fail "$id.desktop starts '$exec_command', which is not in usr/bin"
        [ "$(entry_value "$entry" Icon)" = "$id" ] || fail "$id.desktop names another icon"
    else
        fail "no menu entry usr/share/applications/$id.desktop"
    fi

    icons="$root/usr/share/icons/hicolor"
    [ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon for $id"
    for size in "${sizes[@]}"; do
        png="$icons/${size}x${size}/apps/$id.png"
        if [ -f "$png" ]; then
            [ "$(png_size "$png")" = "${size}x${size}" ] ||
                fail "$png is $(png_size "$png"), not ${size}x${size}"
        else
            fail "no ${size}x${size} icon for $id"
        fi
    done

    metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    if [ -f "$metainfo" ]; then
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
            fail "$id.metainfo.xml does not launch $id.desktop"
        grep -q "<binary>$name</binary>" "$metainfo" || fail "$id.metainfo.xml does not provide $name"
    else
        fail "no AppStream metainfo usr/share/metainfo/$id.metainfo.xml"
    fi
done

for example in local.txt distant.txt contacts.adi; do
    [ -f "$root/usr/share/doc/$package/$example" ] || fail "no example $example in usr/share/doc/$package"
done
[ -f "$root/usr/share/doc/$package/copyright" ] || fail "no copyright notes in usr/share/doc/$package"
# The shores and borders tessera-cli draws its maps on, where it looks for them from usr/bin.
[ -f "$root/usr/share/tessera/world.lines" ] || fail "no usr/share/tessera/world.lines"

# Nothing else: no headers, libraries or test programs went into the package by mistake.
while IFS= read -r file; do
    case "$file" in
        ./usr/bin/* | ./usr/share/applications/*.desktop | ./usr/share/icons/hicolor/*/apps/* | \
            ./usr/share/metainfo/*.metainfo.xml | "./usr/share/doc/$package/"* | ./usr/share/man/* | \
            ./usr/share/tessera/world.lines) ;;
        *) fail "$file is not where a desktop package keeps its files" ;;
    esac
done < <(cd "$root" && find . -type f)

all_passed "$(basename "$deb"): every file where the desktop looks for it"
