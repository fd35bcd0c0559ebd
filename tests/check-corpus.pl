#!/usr/bin/perl
# Checks kelvarn-cli's list of a real model tree against names found here by
# other means: a regular expression over each file's bytes.
# Usage: check-corpus.pl KELVARN_CLI CORPUS_DIR WORK_DIR; exits 77 when the corpus is absent.
use strict;
use warnings;
use File::Find;
use Encode qw(decode encode);

my ($cli, $corpus, $work) = @ARGV;
exit 77 unless -d $corpus;
my @trees = grep { -d "$_/meshes" } glob("$corpus/*");
exit 77 unless @trees;

my $failures = 0;
for my $tree (@trees) {
    my $models = "$tree/meshes";
    system($cli, 'list', $models, '--workdir', $work) == 0 or die "kelvarn-cli failed on $models\n";

    my %expected;
    find({ no_chdir => 1, wanted => sub {
        my $name = $File::Find::name;
        (my $relative = $name) =~ s{^\Q$models\E/}{};
        return unless -f $name && $relative =~ /\.ogf$/i;
        return if $relative =~ m{(^|/)\.};
        open(my $in, '<:raw', $name) or die "$name: $!\n";
        my $data = do { local $/; <$in> };
        my @names;
        push @names, $1 while $data =~ /\0([^\0]*)\0models/g;
        $expected{$relative} = join("\n", @names);
    }}, $models);

    open(my $list, '<:raw', "$work/Spisok_Textur.txt") or die "no list for $models\n";
    my $text = do { local $/; <$list> };
    my %listed;
    while ($text =~ /#{21}\r\n(.*?)\r\nTextures-{13}\r\n(.*?)-{21}\r\n#{21}\r\n\r\n\r\n\r\n/sg) {
        # Paths are written in the list's code page; file names here are UTF-8.
        my ($path, $body) = (encode('UTF-8', decode('cp1251', $1)), $2);
        my @lines = split /\r\n/, $body;
        my @names;
        for my $n (0 .. $#lines) {
            $lines[$n] =~ /^(\d+): (.*)$/s && $1 == $n + 1 or die "$path: bad line '$lines[$n]'\n";
            push @names, $2;
        }
        $listed{$path} = join("\n", @names);
    }
    for my $path (sort keys %expected) {
        next if defined $listed{$path} && $listed{$path} eq $expected{$path};
        print STDERR "$tree: $path differs\n";
        $failures++;
    }
    my $extra = grep { !exists $expected{$_} } keys %listed;
    if ($extra) { print STDERR "$tree: $extra models listed that are not there\n"; $failures++; }
    printf "%s: %d models agree\n", $tree, scalar(keys %expected);
}
exit($failures ? 1 : 0);
