# Clean Debian systems for checking Pondrel as it runs elsewhere: made with debootstrap
# --variant=minbase, entered with the kernel file systems mounted. Sourced by the scripts in
# tools/ that need one; every function takes the chroot's folder first.
#
# PONDREL_MIRROR chooses the Debian mirror (default: deb.debian.org).

mirror=${PONDREL_MIRROR:-http://deb.debian.org/debian}

# A fresh minimal system of the given release, with its updates and security archives as a
# player's system has them, and no services started by package scripts.
chroot_create() {
    local root=$1 suite=$2
    debootstrap --variant=minbase "$suite" "$root" "$mirror"
    cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
deb ${mirror%/debian}/debian-security $suite-security main
SOURCES
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
}

# Mounts what programs inside expect; chroot_unmount undoes it, also after a failure when it
# is set as the EXIT trap.
chroot_mount() {
    local root=$1
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

chroot_unmount() {
    local root=$1 point
    for point in dev/pts dev sys proc; do
        if mountpoint -q "$root/$point"; then umount "$root/$point"; fi
    done
}

# Runs a command inside as root, with a plain environment.
chroot_run() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
