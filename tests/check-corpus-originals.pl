#!/usr/bin/perl
# Checks kelvarn-cli originals on the textures folder of each real tree
# against the texture files found here by other means (a walk of File::Find),
# then that a copy reading that list finds every one of its names there.
# Usage: check-corpus-originals.pl KELVARN_CLI CORPUS_DIR WORK_DIR; exits 77 when the corpus is absent.
use strict;
use warnings;
use File::Find;
use File::Path qw(make_path remove_tree);
use Encode qw(decode encode);
use JSON::PP;

my ($cli, $corpus, $work) = @ARGV;
exit 77 unless -d $corpus;
my @trees = grep { -d "$_/textures" && -d "$_/meshes" } glob("$corpus/*");
exit 77 unless @trees;

my $failures = 0;
sub fail { print STDERR "$_[0]\n"; $failures++; }

# The texture names below textures as a model writes them, in windows-1251 bytes.
sub texture_names {
    my ($textures) = @_;
    my %names;
    find({ no_chdir => 1, wanted => sub {
        my $name = $File::Find::name;
        (my $relative = $name) =~ s{^\Q$textures\E/}{};
        return unless -f $name && $relative =~ s/\.(dds|seq)$//i;
        return if $relative =~ m{(^|/)\.};
        $relative =~ tr{/}{\\};
        $names{encode('cp1251', decode('UTF-8', $relative))} = 1;
    }}, $textures);
    return \%names;
}

for my $tree (@trees) {
    my $dir = "$work/originals-" . ($tree =~ s{.*/}{}r);
    remove_tree($dir);
    make_path("$dir/empty");
    system($cli, 'originals', "$tree/textures", '--workdir', $dir) == 0 or die "kelvarn-cli originals failed on $tree\n";

    open(my $in, '<:raw', "$dir/OrigTextur.txt") or die "$tree: no list\n";
    my $text = do { local $/; <$in> };
    fail("$tree: the list does not end with CR LF") unless $text =~ /\r\n\z/;
    my @lines = split /\r\n/, $text;
    my %listed;
    for my $line (@lines) {
        fail("$tree: $line is listed twice") if $listed{$line}++;
        fail("$tree: a line holds a lone CR or LF: $line") if $line =~ /[\r\n]/;
    }
    my $expected = texture_names("$tree/textures");
    for my $name (sort keys %$expected) { fail("$tree: $name is not listed") unless $listed{$name}; }
    for my $name (sort keys %listed) { fail("$tree: $name is listed but is no texture file") unless $expected->{$name}; }

    # With no textures folder to find them in, every name of the list that a model uses is an original one.
    my $json = `"$cli" copy "$tree/meshes" "$dir/empty" --json --workdir "$dir" 2>/dev/null`;
    $? == 0 or die "$tree: the copy failed with status $?\n";
    my $report = JSON::PP->new->decode($json);
    my ($originals, $missing) = (0, 0);
    for my $texture (@{ $report->{textures} }) {
        my $bytes = defined $texture->{bytes} ? pack('H*', $texture->{bytes}) : encode('cp1251', $texture->{name});
        if ($listed{$bytes}) {
            $originals++;
            fail("$tree: $texture->{name} is listed, yet resolved as $texture->{resolved}")
                unless $texture->{resolved} eq 'original';
        } else {
            $missing++;
            fail("$tree: $texture->{name} is not listed, yet resolved as $texture->{resolved}")
                unless $texture->{resolved} eq 'missing';
        }
    }
    fail("$tree: no name the models use is listed") unless $originals;
    open(my $report_file, '<:raw', "$dir/No_Textur.txt") or die "$tree: no No_Textur.txt\n";
    while (my $line = <$report_file>) {
        fail("$tree: $1 is listed, yet in No_Textur.txt") if $line =~ /^\t\d+: (.*)\r\n$/ && $listed{$1};
    }
    printf "%s: %d names listed, those of its texture files; %d names the models use among them, %d not\n",
        $tree, scalar(@lines), $originals, $missing;
}
exit($failures ? 1 : 0);
