#!/usr/bin/env bash
# Builds the release from fresh build trees into dist/: the Windows zip, the Debian package and
# SHA256SUMS over both. ./dev release installs the tools first and runs this.
#   scripts/release.sh
# KITFORGE_JOBS sets the number of build jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${KITFORGE_JOBS:-$(nproc)}
umask 022

rm -rf build/dist build/dist-windows dist
mkdir -p dist
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Builds a preset's program in a fresh tree: build_program PRESET
build_program() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
}

# The text file with Windows' line ends, which every editor there shows as lines.
windows_text() {
    sed 's/\r*$/\r/' "$1" >"$2"
}

build_program dist-windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/dist-windows/CMakeCache.txt)

# The notices of the runtime that kitforge.exe carries, linked statically: mingw-w64's C runtime
# and threads library, and GCC's runtime libraries, as Debian ships them with the cross compiler.
runtime_notices() {
    local package
    for package in mingw-w64-common gcc-mingw-w64-base; do
        echo "kitforge.exe contains parts of the libraries below, from Debian's package $package."
        echo
        cat "/usr/share/doc/$package/copyright"
        echo
    done
}

make_zip() {
    local stage=$work/zip
    mkdir -p "$stage"
    i686-w64-mingw32-strip -o "$stage/kitforge.exe" build/dist-windows/kitforge.exe
    cp build/dist-windows/kitforge.HLP "$stage/"
    sed "s/@VERSION@/$version/" packaging/windows/README.txt >"$work/README.txt"
    windows_text "$work/README.txt" "$stage/README.txt"
    windows_text LICENSE "$stage/LICENSE.txt"
    runtime_notices >"$work/notices.txt"
    windows_text "$work/notices.txt" "$stage/THIRD-PARTY-NOTICES.txt"
    (cd "$stage" && zip -q -X -9 "$OLDPWD/dist/kitforge-$version-windows-x86.zip" \
        kitforge.exe kitforge.HLP README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt)
}

# The package's dependencies on the libraries the program links, as Debian's tools find them.
shared_library_depends() {
    mkdir -p "$work/shlibs/debian"
    printf 'Source: kitforge\n\nPackage: kitforge\nArchitecture: any\n' \
        >"$work/shlibs/debian/control"
    (cd "$work/shlibs" && dpkg-shlibdeps -O -e"$1") | sed -n 's/^shlibs:Depends=//p'
}

make_deb() {
    local stage=$work/deb doc
    DESTDIR=$stage cmake --install build/dist >/dev/null
    strip --strip-unneeded --remove-section=.comment --remove-section=.note \
        "$stage/usr/bin/kitforge"
    doc=$stage/usr/share/doc/kitforge
    mkdir -p "$doc" "$stage/DEBIAN" "$stage/usr/share/man/man1"
    sed "s/@VERSION@/$version/" packaging/debian/kitforge.1 |
        gzip -9n >"$stage/usr/share/man/man1/kitforge.1.gz"
    { cat packaging/debian/copyright.in; sed '1,4d; s/^$/./; s/^/ /' LICENSE; } >"$doc/copyright"
    sed "s/@VERSION@/$version/" packaging/debian/changelog | gzip -9n >"$doc/changelog.gz"
    local architecture depends size
    architecture=$(dpkg --print-architecture)
    depends=$(shared_library_depends "$stage/usr/bin/kitforge")
    size=$(du -sk "$stage/usr" | cut -f1)
    sed -e "s/@VERSION@/$version/" -e "s/@ARCHITECTURE@/$architecture/" \
        -e "s/@INSTALLED_SIZE@/$size/" -e "s/@DEPENDS@/$depends/" \
        packaging/debian/control.in >"$stage/DEBIAN/control"
    (cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stage/DEBIAN/md5sums"
    dpkg-deb --root-owner-group -Zxz --build "$stage" \
        "dist/kitforge_${version}_$architecture.deb" >/dev/null
}

make_zip
# Debian's hardening flags for the Linux program, as its own packages are built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS=$(dpkg-buildflags --get LDFLAGS) build_program dist
make_deb
(cd dist && sha256sum -- *.zip *.deb >SHA256SUMS)
echo "Made in dist/:"
ls -l dist
