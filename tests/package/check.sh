#!/usr/bin/env bash
# Checks the Debian package end to end: builds it (scripts/package.sh), validates its desktop
# entry and AppStream listing, runs lintian, installs it with apt-get, runs the installed program
# under Xvfb from a fresh home (tests/e2e/test_installed.py), removes it and looks for anything
# it left under /usr. Installing needs root (or sudo); the package is removed however the check
# ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"

app_id="example.orvanta.zentavo"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

deb="$(bash scripts/package.sh | tail -n1)"
[ -f "$deb" ] || { echo "package: scripts/package.sh gave no package" >&2; exit 1; }
echo "package: $deb"

work="$(mktemp -d)"
installed=""
cleanup() {
  if [ -n "$installed" ]; then
    echo "package: removing zentavo"
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -q zentavo >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "== package: contents"
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/tree/usr/share/metainfo/$app_id.metainfo.xml"
# The English manual page and the Turkish one beside it; lintian below reads both with man.
for page in man1/zentavo.1.gz tr/man1/zentavo.1.gz; do
  [ -f "$work/tree/usr/share/man/$page" ] || { echo "package: no manual page $page" >&2; exit 1; }
done
version="$(dpkg-deb -f "$deb" Version)"
changelog="$(zcat "$work/tree/usr/share/doc/zentavo/changelog.gz" | sed -n '1s/^zentavo (\([^)]*\)).*/\1/p')"
release="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$work/tree/usr/share/metainfo/$app_id.metainfo.xml" | head -n1)"
if [ "$changelog" != "$version" ] || [ "$release" != "$version" ]; then
  echo "package: version $version, changelog $changelog, AppStream release $release" >&2
  exit 1
fi
dpkg-deb -f "$deb" Depends
# The voice is optional: its speech engine is recommended, never required.
recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Recommends: $recommends"
case ", $recommends," in *", libespeak-ng1,"*) ;; *) echo "package: libespeak-ng1 is not recommended" >&2; exit 1 ;; esac
case ", $(dpkg-deb -f "$deb" Depends)," in *espeak*) echo "package: espeak-ng is a dependency" >&2; exit 1 ;; esac

echo "== package: lintian"
lintian --fail-on error "$deb"

echo "== package: install, start, remove"
if dpkg-query -W -f='${Status}' zentavo 2>/dev/null | grep -q "ok installed"; then
  echo "package: zentavo is already installed here; remove it first (apt-get remove zentavo)" >&2
  exit 1
fi
find /usr -xdev -not -type d | sort >"$work/usr-before"
installed=1
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$deb" >/dev/null
dpkg-query -L zentavo | sort >"$work/files"

mkdir "$work/home"
HOME="$work/home" ZV_E2E_INSTALLED=1 ZV_E2E_SHOTS="$root/build-package/e2e-shots" \
  bash tests/e2e/run.sh /usr/bin/zentavo installed

installed=""
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -q zentavo >/dev/null
status="$(dpkg-query -W -f='${Status}' zentavo 2>/dev/null || true)"
case "$status" in "" | *not-installed) ;; *) echo "package: after removal: $status" >&2; exit 1 ;; esac
find /usr -xdev -not -type d | sort >"$work/usr-after"
# Caches the desktop rebuilds from every package's files are not ours.
left="$( (comm -13 "$work/usr-before" "$work/usr-after"
          while read -r f; do [ -e "$f" ] && [ ! -d "$f" ] && echo "$f"; done <"$work/files") |
        grep -v -e '/icon-theme\.cache$' -e '/mimeinfo\.cache$' | sort -u || true)"
if [ -n "$left" ]; then
  echo "package: left under /usr after removal:" >&2
  echo "$left" >&2
  exit 1
fi
echo "package: installed, started, typed and removed without a trace"
