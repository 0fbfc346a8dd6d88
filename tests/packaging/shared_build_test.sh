#!/usr/bin/env bash
# Runs ./run and ./test on a copy of the scripts, one after the other in either order, with stand-ins
# for the programs they call, and checks that every configuration of build/ asks for the same
# options: a change of options would rebuild everything.
#   shared_build_test.sh SOURCE SCRATCH
set -eu
source=$1 scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch/stand-ins"
cat >"$scratch/stand-ins/cmake" <<'EOF'
#!/usr/bin/env bash
# Notes each configuration, with the build directory made absolute, and builds nothing.
[ "$1" != --build ] || exit 0
words=()
while [ $# -gt 0 ]; do
    case $1 in
        -B) directory=$(realpath -m "$2") && words+=(-B "$directory") && shift 2 ;;
        *) words+=("$1") && shift ;;
    esac
done
echo "${words[*]}" >>"$CONFIGURATIONS"
mkdir -p "$directory" && touch "$directory/build.ninja"
EOF
for program in ctest clang-format; do printf '#!/bin/sh\n' >"$scratch/stand-ins/$program"; done
printf '#!/bin/sh\necho installed\n' >"$scratch/stand-ins/dpkg-query"
chmod +x "$scratch/stand-ins"/*
export PATH=$scratch/stand-ins:$PATH

faults=0
for order in "run test" "test run"; do
    root=$scratch/${order// /-}
    mkdir -p "$root/scripts"
    cp "$source/run" "$source/test" "$root"
    cp "$source/scripts/setup.sh" "$root/scripts"
    export CONFIGURATIONS=$root/configurations
    : >"$CONFIGURATIONS"
    for script in $order; do
        # ./run ends by starting the editor, which the copy does not have.
        "$root/$script" >/dev/null 2>&1 || [ "$script" = run ]
    done
    if [ "$(sort -u "$CONFIGURATIONS" | wc -l)" != 1 ]; then
        echo "./${order// / then ./} configure build/ in different ways:" >&2
        cat "$CONFIGURATIONS" >&2
        faults=1
    fi
done
rm -rf "$scratch"
exit $faults
