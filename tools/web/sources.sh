# shellcheck shell=bash
# Sourced by tools/web/deps: fetches Debian's source packages through a private apt configuration in the cache,
# whose deb-src lines are made from the machine's own apt sources, so no archive is named here.

# mg_web_apt_setup DIR: writes DIR/sources.list and DIR/apt.conf, and reads the source indexes once a day.
mg_web_apt_setup() {
    local dir="$1" etc file
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/parts"
    etc="$(apt-config dump --format '%v%n' Dir::Etc 2>/dev/null | head -n1)"
    etc="/${etc:-etc/apt}"
    etc="${etc//\/\//\/}"
    : >"$dir/sources.list.new"
    # One-line sources: each enabled "deb" line becomes a "deb-src" line.
    for file in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
        [[ -f "$file" ]] || continue
        sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$file" >>"$dir/sources.list.new"
    done
    # deb822 sources: the same stanzas with Types: deb-src.
    for file in "$etc"/sources.list.d/*.sources; do
        [[ -f "$file" ]] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$dir/parts/$(basename "$file")"
    done
    mv "$dir/sources.list.new" "$dir/sources.list"
    cat >"$dir/apt.conf" <<CONF
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/parts";
Dir::State::Lists "$dir/lists";
Dir::Cache "$dir/cache";
APT::Sandbox::User "root";
CONF
    if [[ -z "$(find "$dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 2>/dev/null)" ]]; then
        APT_CONFIG="$dir/apt.conf" apt-get -q update >&2
    fi
}

# mg_web_source_version DEV_PACKAGE: "SOURCE VERSION" of the installed -dev package.
mg_web_source_version() {
    dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"
}

# mg_web_fetch_source APT_DIR DEV_PACKAGE DEST: unpacks the source of DEV_PACKAGE's installed version into DEST.
mg_web_fetch_source() {
    local apt_dir="$1" dev="$2" dest="$3" name version work
    read -r name version < <(mg_web_source_version "$dev")
    [[ -n "$version" ]] || {
        echo "$dev is not installed: its version picks the source to build" >&2
        return 1
    }
    work="$(mktemp -d "$dest.XXXX")"
    (cd "$work" && APT_CONFIG="$apt_dir/apt.conf" apt-get -q source --download-only "$name=$version" >&2)
    dpkg-source --no-check -x "$work"/*.dsc "$work/src" >&2
    rm -rf "$dest"
    mv "$work/src" "$dest"
    rm -rf "$work"
}
