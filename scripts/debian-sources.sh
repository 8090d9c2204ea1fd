# Sourced by the scripts that build from Debian's source packages. debian_source DIR ARGS... runs
# "apt-get source ARGS" in DIR through a private copy of the system's own package sources turned
# into source entries, so the system's apt configuration stays untouched.
debian_source() {
  local dir=$1
  shift
  local apt=$dir/.apt
  mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/archives/partial"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt/parts/src.sources"
  else
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/parts/src.list"
  fi
  local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::archives=$apt/archives"
    -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq && (cd "$dir" && apt-get "${opts[@]}" source -qq "$@")
}
