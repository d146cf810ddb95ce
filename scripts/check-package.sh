#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks it as Debian and a user's system would see it:
#   - lintian finds no error and no warning in the package or its dbgsym package, and no
#     information tag beyond those judged in the README;
#   - the desktop entry validates without a hint, is found by 青枢, 子网, subnet, IPv4, 掩码
#     and netmask on an English and on a Chinese desktop, and names the program in both
#     languages; it opens plan files (MimeType, %f), whose type the package's shared-mime-info
#     file defines by the extension .qsplan; the AppStream data validates pedantically (infos
#     judged in the README);
#   - the file list holds the program and its helper, the entry, the data, every icon size and the SVG,
#     the copyright, the changelog and the manual page; the control fields name no
#     placeholder site; the dependencies name what the program loads by name;
#   - the program and its helper are stripped, their debugging information is in
#     qingshu-dbgsym, and they are built hardened (PIE, stack protector, full RELRO with
#     BIND_NOW, _FORTIFY_SOURCE); the program itself does not link libcurl;
#   - the program unpacked from it (dpkg-deb -x) answers --help, --version, an unknown
#     option, a plan by --vlsm and a missing display as its manual page says, then starts on
#     a headless X server with the system's Qt and shows its main window, and with a plan
#     file it shows the planner with that plan;
#   - as root, with no qingshu installed: apt installs the package, the system's MIME
#     database then knows the plan file and which entry opens it, the installed program
#     started as an ordinary user shows its main window, and apt purge removes every file
#     the package brought.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test >&2

deb=$(scripts/package.sh)
header=build/release/resources/generated/resources/appinfo.h
version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' "$header")
id=$(sed -n 's/^#define QINGSHU_APP_ID "\(.*\)"$/\1/p' "$header")
arch=$(dpkg --print-architecture)
dbgsym=build/package/qingshu-dbgsym_${version}_$arch.ddeb
fail() { echo "check-package: $*" >&2; exit 1; }

# Information tags of lintian and AppStream judged acceptable, one by one, in the README.
lintianInfosJudged=(hardening-no-fortify-functions)
appstreamInfosJudged=(unknown-tag:developer)

root=$(mktemp -d)
xvfb=
program=
aptInstalled=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$aptInstalled" ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq qingshu >&2 || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

# One version everywhere: the windows' header, the package and the AppStream release.
[ "$(basename "$deb")" = "qingshu_${version}_$arch.deb" ] || fail "package named $deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

# Debian's policy checker: no error, no warning, only the information tags judged.
lintianOut=$(lintian --info --display-info --pedantic --fail-on none "$deb" "$dbgsym" 2>&1 \
    | grep -v '^running with root privileges' || true)
[ -z "$lintianOut" ] || echo "$lintianOut" >&2
! grep -qE '^[EWX]: ' <<<"$lintianOut" || fail "lintian reports errors or warnings"
while read -r tag; do
    [ -n "$tag" ] || continue
    [[ " ${lintianInfosJudged[*]} " == *" $tag "* ]] || fail "lintian reports $tag, not judged in the README"
done < <(sed -n 's/^[IP]: [^ ]* \([^ ]*\).*/\1/p' <<<"$lintianOut")

listed=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
expected=(./usr/bin/qingshu ./usr/libexec/qingshu/qingshu-fetch ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml
    ./usr/share/mime/packages/$id.xml
    ./usr/share/icons/hicolor/scalable/apps/qingshu.svg
    ./usr/share/doc/qingshu/copyright ./usr/share/doc/qingshu/changelog.gz ./usr/share/man/man1/qingshu.1.gz
    ./usr/share/man/zh_CN/man1/qingshu.1.gz ./usr/share/man/zh_TW/man1/qingshu.1.gz)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/qingshu.png)
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$listed" || fail "the package lacks $file"
done

# The control fields: a real maintainer and homepage, the fonts as alternatives.
for field in Maintainer Homepage; do
    value=$(dpkg-deb -f "$deb" "$field")
    [ -n "$value" ] || fail "the package has no $field"
    ! grep -qiE 'example\.(com|org|net)' <<<"$value" || fail "$field is a placeholder: $value"
done
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
has() { grep -qE "(^|, )$2( |,|$)" <<<"$1"; }
has "$depends" 'fonts-noto-cjk \| fonts-wqy-microhei \| fonts-wqy-zenhei' \
    || fail "the Chinese faces are not Depends alternatives: $depends"
has "$depends" libqt6widgets6 || fail "the libraries' dependencies (shlibdeps) are missing: $depends"
for package in qt6-translations-l10n xdg-utils; do
    has "$recommends" $package || fail "the package does not recommend $package: $recommends"
done
dpkg-deb -f "$deb" Description | awk 'length > 80 { exit 1 }' || fail "a description line is longer than 80 columns"

dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
doc=$root/usr/share/doc/qingshu

# The licence and the release history.
head -1 "$doc/copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not machine-readable"
grep -qxF 'License: GPL-3+' "$doc/copyright" || fail "the copyright file does not name GPL-3+"
zcat "$doc/changelog.gz" | head -1 | grep -q "^qingshu ($version) " || fail "the changelog's newest entry is not $version"
for page in man1 zh_CN/man1 zh_TW/man1; do
    zcat "$root/usr/share/man/$page/qingshu.1.gz" | grep -q '^\.TH QINGSHU 1 ' || fail "the manual page $page has no title line"
done

# The desktop entry: valid without hints, found in English and in Chinese.
validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
key() { sed -n "s/^$1=//p" "$entry"; }
grep -qxF 'StartupNotify=true' "$entry" || fail "the desktop entry does not ask for startup notification"
grep -qE '^Categories=(.*;)?Network;' "$entry" || fail "the desktop entry is not under Network"
for locale in '' '\[zh_CN\]'; do
    generic=$(key "GenericName$locale")
    keywords=$(key "Keywords$locale")
    LC_ALL=C.UTF-8 grep -qP '[A-Za-z]' <<<"$generic" && LC_ALL=C.UTF-8 grep -qP '[\x{4e00}-\x{9fff}]' <<<"$generic" \
        || fail "GenericName$locale is not in English and Chinese: $generic"
    searched="$(key "Name$locale") $generic $keywords"
    for word in 青枢 子网 subnet IPv4 掩码 netmask; do
        grep -qiF "$word" <<<"$searched" || fail "a search for $word does not find the entry in locale '${locale//\\/}'"
    done
    for word in 青枢 子网 subnet IPv4 掩码 netmask; do
        grep -qiF "$word" <<<"$keywords" || fail "Keywords$locale lacks $word"
    done
done

# 繁體中文: found by its Traditional words too.
for word in 青樞 子網路 遮罩 subnet IPv4 netmask; do
    grep -qiF "$word" <<<"$(key 'Keywords\[zh_TW\]')" || fail "Keywords[zh_TW] lacks $word"
done
[ "$(key 'Name\[zh_TW\]')" = 青樞 ] || fail "the desktop entry has no Traditional name"

# Plan files: the entry opens them by their type, which the package's MIME file gives the
# extension .qsplan and the format name inside.
planType=application/x-qingshu-plan
grep -qxF "MimeType=$planType;" "$entry" || fail "the desktop entry does not open $planType"
grep -qE '^Exec=qingshu %f$' "$entry" || fail "the desktop entry does not hand the file to the program: $(key Exec)"
mkdir -p "$root/mimecheck/mime/packages"
cp "$root/usr/share/mime/packages/$id.xml" "$root/mimecheck/mime/packages/"
update-mime-database "$root/mimecheck/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the MIME file"
[ -f "$root/mimecheck/mime/application/x-qingshu-plan.xml" ] || fail "the MIME file defines no $planType"
grep -qxF "50:$planType:*.qsplan" "$root/mimecheck/mime/globs2" || fail "the MIME file does not name *.qsplan"
grep -qF '"qingshu-plan"' "$root/mimecheck/mime/magic" || fail "the MIME file does not recognise the format name"

# The AppStream data: valid pedantically, with what software centres show.
appstreamOut=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { echo "$appstreamOut" >&2; fail "appstreamcli validate failed"; }
! grep -qE '^[EW]: ' <<<"$appstreamOut" || { echo "$appstreamOut" >&2; fail "appstreamcli reports errors or warnings"; }
while read -r tag; do
    [ -n "$tag" ] || continue
    [[ " ${appstreamInfosJudged[*]} " == *" $tag "* ]] || fail "appstreamcli reports $tag, not judged in the README"
done < <(sed -n 's/^[IP]: [^ ]* \([^ ]*\) \([^ ]*\).*/\1:\2/p' <<<"$appstreamOut")
for pattern in "<release version=\"$version\"" '<project_license>GPL-3.0-or-later</project_license>' \
    '<url type="bugtracker">' '<developer id="' '<launchable type="desktop-id">' '<binary>qingshu</binary>' \
    '<screenshot type="default">' '<caption xml:lang="zh_CN">' '<caption xml:lang="zh_TW">' '<name xml:lang="zh_TW">' \
    "<mediatype>$planType</mediatype>"; do
    grep -qF "$pattern" "$metainfo" || fail "the AppStream data lacks $pattern"
done
! grep -qiE 'example\.(com|org|net)' <<<"$(grep -E '<url|<image' "$metainfo")" || fail "the AppStream addresses are placeholders"

for size in "${sizes[@]}"; do
    [ "$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/qingshu.png" | cut -d, -f1-2)" \
        = "PNG image data, $size x $size" ] || fail "the ${size}x$size icon is not a $size px PNG"
done
file -b "$root/usr/share/icons/hicolor/scalable/apps/qingshu.svg" | grep -q '^SVG' || fail "the scalable icon is not SVG"

# Stripped, its debugging information in qingshu-dbgsym under its build id, and hardened.
binary=$root/usr/bin/qingshu
file -b "$binary" | grep -q ', stripped' || fail "the program is not stripped"
! readelf -S "$binary" | grep -qF '.debug_info' || fail "the program carries debugging information"
buildId=$(LC_ALL=C readelf -n "$binary" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
[ -f "$dbgsym" ] || fail "no $dbgsym"
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "qingshu (= $version)" ] || fail "the dbgsym package is not tied to this version"
dpkg-deb -x "$dbgsym" "$root/dbgsym"
debugFile=$root/dbgsym/usr/lib/debug/.build-id/${buildId:0:2}/${buildId:2}.debug
readelf -S "$debugFile" 2>/dev/null | grep -qF '.debug_info' || fail "the dbgsym package lacks the program's debugging information"
hardening-check --nofortify --nocfprotection "$binary" >&2 || fail "the program is not hardened"
# The update check's helper likewise.
helper=$root/usr/libexec/qingshu/qingshu-fetch
file -b "$helper" | grep -q ', stripped' || fail "the helper is not stripped"
hardening-check --nofortify --nocfprotection "$helper" >&2 || fail "the helper is not hardened"
! readelf -d "$helper" | grep -qE 'RPATH|RUNPATH' || fail "the helper carries a library path"
! env -u LD_LIBRARY_PATH ldd "$helper" | grep -q 'not found' || fail "a library of the helper is missing"
# The program itself never loads libcurl: the helper does the transfer.
! env -u LD_LIBRARY_PATH ldd "$binary" | grep -q 'libcurl' || fail "the program links libcurl"
# Fortified calls appear only where the compiler can tell a buffer's size, so the flag is
# checked where the program is built: every compilation of the release build.
! grep -E '^ +FLAGS = ' build/release/build.ninja | grep -qv -- '-D_FORTIFY_SOURCE=[23]' \
    || fail "a compilation lacks -D_FORTIFY_SOURCE"

# The program finds every library on the system, none in the build tree.
! readelf -d "$binary" | grep -qE 'RPATH|RUNPATH' || fail "the program carries a library path"
! env -u LD_LIBRARY_PATH ldd "$binary" | grep -q 'not found' || fail "a library is missing"

# The command line as the manual page has it, answered without a display.
noDisplay=(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8)
"${noDisplay[@]}" "$binary" --version | grep -qF "qingshu (青枢) $version " || fail "--version does not print the version"
"${noDisplay[@]}" "$binary" --help | grep -qF 'Usage: qingshu' || fail "--help prints no usage"
rc=0; "${noDisplay[@]}" "$binary" --no-such-option 2>/dev/null || rc=$?
[ "$rc" = 2 ] || fail "an unknown option ends with $rc, not 2"
rc=0; "${noDisplay[@]}" "$binary" 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fail "without a display the program ends with $rc, not 1"
[ "$("${noDisplay[@]}" "$binary" --vlsm 192.168.10.0/24 50 20 | tail -1)" = "unused,192.168.10.128/25" ] \
    || fail "--vlsm does not plan 192.168.10.0/24"
rc=0; "${noDisplay[@]}" "$binary" --vlsm 192.168.10.0/25 100 100 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fail "--vlsm ends with $rc, not 1, for needs that do not fit"

# Start it on a private X server and wait, at most 30 s, for the main window to be mapped.
mkdir -p "$root/home" "$root/tmp" "$root/work" -m 700 "$root/run"
Xvfb -displayfd 4 -nolisten tcp -screen 0 1024x768x24 4>"$root/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    grep -q . "$root/display" && break
    sleep 0.1
done
grep -q . "$root/display" || fail "the X server did not start"
export DISPLAY=":$(cat "$root/display")"
mainTitle="青枢v$version"
title=$mainTitle
# A plan for the program to open, and the title of the planner that shows it.
planFile=$root/plan.qsplan
printf '%s\n' '{"format": "qingshu-plan", "version": 1, "base": "192.168.10.0/24",' \
    '"rows": [{"name": "销售部", "hosts": 50}, {"name": "人事部", "hosts": 20}]}' >"$planFile"
chmod 644 "$planFile"
planTitle="plan.qsplan - 可变长子网规划"
# Starts the program by the given command in the given working directory and waits, at
# most 30 s, for its window titled $title to be mapped; then ends it.
expect_window() {
    local work=$1 shown=0
    shift
    (cd "$work" && exec "$@") &
    program=$!
    for _ in $(seq 60); do
        kill -0 "$program" 2>/dev/null || fail "the program ($*) ended before showing its window"
        if LANG=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
            shown=$(LANG=C.UTF-8 xwininfo -name "$title" 2>/dev/null | grep -c 'IsViewable' || true)
            [ "$shown" = 1 ] && break
        fi
        sleep 0.5
    done
    [ "$shown" = 1 ] || fail "no window \"$title\" appeared within 30 s ($*)"
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=
}
expect_window "$root/work" env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH QT_QPA_PLATFORM=xcb HOME="$root/home" \
    TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/run" LANG=C.UTF-8 "$binary"
title=$planTitle
expect_window "$root/work" env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH QT_QPA_PLATFORM=xcb HOME="$root/home" \
    TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/run" LANG=C.UTF-8 "$binary" "$planFile"
title=$mainTitle

# Install with apt and purge again: nothing of the package is left. Only as root and only
# when no qingshu is installed, so that a user's own installation is never touched.
installed=$(dpkg-query -W -f='${Status}' qingshu 2>/dev/null || true)
if [ "$(id -u)" -ne 0 ]; then
    echo "check-package: not root, the apt install and purge are skipped" >&2
elif [ -n "$installed" ] && [ "$installed" != "unknown ok not-installed" ]; then
    echo "check-package: qingshu is installed ($installed), the apt install and purge are skipped" >&2
else
    aptInstalled=yes # purged again by cleanup should a check fail before the purge
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb" >&2
    [ "$(dpkg-query -W -f='${Status} ${Version}' qingshu)" = "install ok installed $version" ] \
        || fail "apt did not install qingshu $version"
    files=$(dpkg -L qingshu)
    [ -x /usr/bin/qingshu ] || fail "apt installed no /usr/bin/qingshu"
    # The system's MIME database knows the plan file, and which entry opens it (the
    # packages' triggers ran update-mime-database and update-desktop-database).
    grep -qxF "50:$planType:*.qsplan" /usr/share/mime/globs2 || fail "the installed MIME database lacks *.qsplan"
    grep -qE "^$planType=(.*;)?$id\.desktop;" /usr/share/applications/mimeinfo.cache \
        || fail "the desktop's MIME cache does not open $planType with $id.desktop"
    # The installed program, started as an ordinary user (nobody) from the menu's command,
    # without a file and with one, as a double click gives it.
    user=$root/user
    mkdir -p "$user/home" "$user/tmp" "$user/work" -m 700 "$user/run"
    chown -R nobody "$user"
    chmod 755 "$root"
    command=$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)
    asUser=(runuser -u nobody -- env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY"
        HOME="$user/home" TMPDIR="$user/tmp" XDG_RUNTIME_DIR="$user/run" LANG=zh_CN.UTF-8)
    expect_window "$user/work" "${asUser[@]}" ${command% %f}
    title=$planTitle
    expect_window "$user/work" "${asUser[@]}" ${command% %f} "$planFile"
    title=$mainTitle
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq qingshu >&2
    aptInstalled=
    status=$(dpkg-query -W -f='${Status}' qingshu 2>/dev/null || true)
    [ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] || fail "qingshu is still known to dpkg: $status"
    while read -r file; do
        [ -d "$file" ] && [ ! -L "$file" ] && continue # directories shared with other packages
        [ ! -e "$file" ] && [ ! -L "$file" ] || fail "apt purge left $file"
    done <<<"$files"
    [ ! -e /usr/share/doc/qingshu ] || fail "apt purge left /usr/share/doc/qingshu"
    ! grep -qF "$planType" /usr/share/mime/globs2 || fail "apt purge left $planType in the MIME database"
    echo "check-package: apt installed $(basename "$deb") and purged it without a trace" >&2
fi
echo "check-package: $(basename "$deb") and $(basename "$dbgsym") are lintian clean, complete and hardened;" \
    "its program shows \"$mainTitle\" and \"$planTitle\""
