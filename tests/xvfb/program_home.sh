# Sourced: a program folder of the run's own, so that what the program writes beside itself
# (settings, logs) stays out of the build's. What the program ships with is linked in from
# $MARAVEL_HOME; sample_map names the sample map there. The caller removes $program_home.
program_home=$(mktemp -d)
for name in system.mvf LangPack Voice liechtenstein.qmf; do
    ln -s "$MARAVEL_HOME/$name" "$program_home/$name"
done
export MARAVEL_HOME=$program_home
sample_map=$program_home/liechtenstein.qmf
