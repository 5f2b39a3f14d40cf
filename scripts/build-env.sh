# Sourced by the build scripts: how many jobs to run and the build cache.
#   MORPHALUX_JOBS  parallel compile and test jobs (all cores by default)
# ccache sees paths relative to the clone's root and ignores the folder it runs in, so that a
# fresh clone anywhere on the machine builds from the cache that earlier builds filled.
MORPHALUX_JOBS="${MORPHALUX_JOBS:-$(nproc)}"
MORPHALUX_LAUNCHER=()
if command -v ccache >/dev/null; then
  # Room for the plain and the sanitized build of a change and of the one before it.
  export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
  MORPHALUX_LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
