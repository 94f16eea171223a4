#!/usr/bin/env bash
# Runs the README's test command on another Debian release: makes a clean chroot of it with
# debootstrap, copies the working tree in (without build/) and runs `bash tools/dev.sh test`
# there, which installs what the tests need from that release's archive. Needs root.
#
#   tools/test-in-chroot.sh SUITE DIR    e.g. trixie /var/tmp/pondrel-trixie
#
# An existing DIR holding a system is reused, with its packages and its build, and only the
# tree is copied again; remove it for a clean run.
set -euo pipefail
suite=$1
root=$(realpath -m "$2")
cd "$(dirname "$0")/.."
. tools/chroot.sh

[ -f "$root/etc/debian_version" ] || chroot_create "$root" "$suite"
trap 'chroot_unmount "$root"' EXIT
chroot_mount "$root"

tree=$root/root/pondrel
mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard | tar -c --null -T - | tar -x -C "$tree"
# The copy has no git history, from which the test command takes the date every build writes;
# without it two builds of the release differ by the time they were made.
epoch=$(git log -1 --format=%ct)
time chroot_run "$root" env SOURCE_DATE_EPOCH="$epoch" bash -c 'cd /root/pondrel && bash tools/dev.sh test'
