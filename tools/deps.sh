# shellcheck shell=bash
# Sourced by ./play and ./test: makes sure the Debian packages the build and the tests need are present.
# Set MG_EXTRA_PACKAGES (space separated) to require more packages, e.g. to try the install path.

MG_PACKAGES=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    libvpx-dev libwebm-dev libopus-dev ffmpeg
    libbox2d-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-sil-andika fonts-dejavu-core fontconfig libfontconfig-dev
    xvfb xauth imagemagick libx11-dev libxtst6
)

# What building the Debian package needs besides the build itself (tools/make-package, ./test): dpkg-shlibdeps
# and file for its dependencies, help2man for the man page.
MG_PACKAGE_TOOLS="dpkg-dev file help2man"
# What ./test needs to check the install: the menu entry's and the listing's validators, and xprop for the
# window's icon.
MG_INSTALL_CHECK_TOOLS="$MG_PACKAGE_TOOLS desktop-file-utils appstream x11-utils"

# Prints the names of the required packages that are not installed, one per line.
mg_missing_packages() {
    local extra=() pkg status
    read -r -a extra <<<"${MG_EXTRA_PACKAGES:-}"
    for pkg in "${MG_PACKAGES[@]}" "${extra[@]}"; do
        # "ok installed" also covers held packages; half-installed or config-files states are not usable.
        status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
        if [[ "$status" != *"ok installed"* ]]; then
            printf '%s\n' "$pkg"
        fi
    done
}

mg_print_install_hint() {
    echo "Missing packages. Install them with:"
    echo "sudo apt-get install -y $*"
}

# Installs what is missing when we may (root or passwordless sudo), otherwise tells the user how and exits 1.
mg_ensure_deps() {
    local missing=() sudo_cmd=()
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "dpkg-query not found: this project is set up for Debian 12." >&2
        exit 1
    fi
    mapfile -t missing < <(mg_missing_packages)
    if ((${#missing[@]} == 0)); then
        return 0
    fi

    if [[ "$(id -u)" -ne 0 ]]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo_cmd=(sudo -n)
        else
            mg_print_install_hint "${missing[@]}"
            exit 1
        fi
    fi

    echo "Installing missing packages: ${missing[*]}"
    if ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update ||
        ! "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}"; then
        echo "Package installation failed." >&2
        mg_print_install_hint "${missing[@]}"
        exit 1
    fi

    # apt-get can succeed and still leave a package unusable (e.g. a failed post-install step).
    mapfile -t missing < <(mg_missing_packages)
    if ((${#missing[@]} > 0)); then
        mg_print_install_hint "${missing[@]}"
        exit 1
    fi
}
