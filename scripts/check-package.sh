#!/usr/bin/env bash
# Builds the Debian package from a finished build folder (default: build), checks it with
# lintian, installs it, runs the installed studio under Xvfb and vantorctl as a normal user
# made for the check, then purges the package and checks that none of its files is left.
# Installs a package and creates a user, so it runs as root (or with sudo) and belongs on
# a throwaway machine such as CI: a vantor-studio installed before is replaced and removed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
package=vantor-studio
private_dir=/usr/lib/vantor-studio
user=vantor-check

fail() { echo "check-package: $*" >&2; exit 1; }

rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" >/dev/null
deb=$(realpath "$build"/package/${package}_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb"
dpkg -c "$deb"

# Errors fail the check; warnings are printed for the reader.
lintian --fail-on error "$deb"

# Paths the package owns alone, for the check after purging: every file and link, and
# the folders named after the package.
mapfile -t owned < <(dpkg-deb --fsys-tarfile "$deb" | tar -tv |
    awk '$1 !~ /^d/ || $6 ~ /vantor/ { sub(/^\./, "", $6); sub(/\/$/, "", $6); print $6 }')

remove_user() {
    if id "$user" >/dev/null 2>&1; then
        $sudo userdel --remove --force "$user" 2>/dev/null || true
    fi
    # Qt's fallback runtime folder when the session sets none.
    $sudo rm -rf "/tmp/runtime-$user"
}
cleanup() {
    remove_user
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null 2>&1 || true
}
trap cleanup EXIT

remove_user
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb"
$sudo useradd --create-home --shell /bin/bash "$user"
# An X server run by the user would make the sockets' folder its own, and it would outlive
# the user; give it the owner and mode it has on every desktop.
$sudo install -d -o root -g root -m 1777 /tmp/.X11-unix
home=$(getent passwd "$user" | cut -d: -f6)

# As the user, with nothing of this shell's environment: the studio from the PATH shows
# its window; a second one started after it ends the first and shows its own.
studio_run=$(cat <<'EOF'
set -euo pipefail
# The main window, 1200 x 900; a message box of the studio (a missing picture) is not it.
window_shown() {
    local id info
    for id in $(xwininfo -root -tree | awk '/\("vantor_studio" / { print $1 }'); do
        info=$(xwininfo -id "$id")
        grep -q 'Map State: IsViewable' <<<"$info" && grep -q 'Width: 1200$' <<<"$info" &&
            grep -q 'Height: 900$' <<<"$info" && return 0
    done
    return 1
}
wait_for() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
ended() { ! kill -0 "$1" 2>/dev/null; }

vantor_studio >first.log 2>&1 &
first=$!
wait_for window_shown || { cat first.log; echo "the installed studio showed no window"; exit 1; }
echo "the installed studio shows its window"
vantor_studio >second.log 2>&1 &
second=$!
wait_for ended "$first" || { echo "a second studio did not end the first"; exit 1; }
wait_for window_shown || { cat second.log; echo "the second studio showed no window"; exit 1; }
kill -0 "$second" || { cat second.log; echo "the second studio ended"; exit 1; }
echo "a second studio ends the first and shows its own window"
kill "$second"
wait "$second" || true
EOF
)
$sudo runuser -u "$user" -- env -i -C "$home" HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    timeout 120 xvfb-run -a -s '-screen 0 1600x1200x24' bash -c "$studio_run"

# vantorctl from the PATH as the same user: its help, the simulated hub, and no hub found.
ctl_run=$(cat <<'EOF'
set -euo pipefail
grep -q 'Exit codes: 0 done' <<<"$(vantorctl --help)"
grep -q '^firmware        V4 (0x0400)$' <<<"$(vantorctl --simulated info)"
status=0
vantorctl list >/dev/null 2>&1 || status=$?
[ "$status" -eq 3 ] || { echo "vantorctl list without a hub exited $status, not 3"; exit 1; }
echo "the installed vantorctl runs: its help, the simulated hub, no hub found"
EOF
)
$sudo runuser -u "$user" -- env -i -C "$home" HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    timeout 60 bash -c "$ctl_run"
[ -f /usr/share/man/man1/vantorctl.1.gz ] || fail "vantorctl has no manual page"
bash -n /usr/share/bash-completion/completions/vantorctl || fail "vantorctl's completion is not bash"

# The install folder stays as the package made it; a palette the studio saved is the
# user's own, in the user's data folder.
[ -z "$($sudo dpkg --verify "$package")" ] || fail "installed files were changed: $($sudo dpkg --verify "$package")"
diff <(find "$private_dir" | sort) <(dpkg -L "$package" | grep "^$private_dir" | sort) ||
    fail "the studio wrote into $private_dir"
data_palette="$home/.local/share/vantor_studio/files/color_slots"
while read -r palette; do
    [ "$palette" = "$data_palette" ] || fail "a palette outside the user's data folder: $palette"
done < <($sudo find "$home" -name color_slots)
if $sudo test -f "$data_palette"; then
    echo "the palette is in the user's data folder: $data_palette"
else
    echo "the studio saved no palette during the run"
fi

remove_user
$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null
trap - EXIT
! dpkg-query -W "$package" >/dev/null 2>&1 || fail "dpkg still knows $package after purging"
for path in "${owned[@]}"; do
    if [ -e "$path" ] || [ -L "$path" ]; then fail "left behind after purging: $path"; fi
done
echo "purged: none of the package's ${#owned[@]} paths is left"
