# shellcheck shell=bash
# A private Wine in the build folder. Source it after common.sh.

export WINEPREFIX=$PWD/build/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono, no Gecko, no entries in the user's menus, and no debugger to wait for after a crash.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="
unset DISPLAY WAYLAND_DISPLAY

wine_packages=(wine wine64)

stop_wine() {
    wineserver --kill || true # fails when none is running
    wineserver --wait
}

# Starts Wine for the rest of the script, with the given DLL as the zone reader on drive C.
start_wine() {
    say "Starting Wine (the first time takes about 15 seconds)"
    mkdir -p "$WINEPREFIX"
    stop_wine
    trap stop_wine EXIT
    # Wine's own processes would hold a pipe open for as long as they live, so they get a file.
    { wineserver --persistent && timeout 300 wineboot; } </dev/null &>build/wine.log ||
        fail "Wine did not start:"$'\n'"$(cat build/wine.log)"

    ln -sfn ../../.. "$WINEPREFIX/dosdevices/p:"
    install -D "$1" "$WINEPREFIX/drive_c/Bralmoven/BLVZoneReader64.dll"
}
