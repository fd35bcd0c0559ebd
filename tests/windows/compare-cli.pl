#!/usr/bin/perl
# Runs the Windows kelvarn-cli.exe (under Wine) and the Linux kelvarn-cli on
# the same model trees and checks that they agree byte for byte: exit status,
# standard output and error, Spisok_Textur.txt, No_Textur.txt and every file
# of textures/.
#
# Two differences are allowed, and taken out before comparing:
# - Model paths written into Spisok_Textur.txt and No_Textur.txt use the
#   platform's separator ("\" on Windows, "/" on Linux). Only those positions
#   are changed, on the Windows side ("\" to "/"; a Windows name cannot hold a
#   "\"): in the list, the line between the row of 21 "#" and
#   "Textures-------------"; in the report, the "N: path" line after each
#   blank line (texture names there start with a tab). Texture names, which
#   hold "\" on both platforms, are never touched. The JSON report writes
#   model paths with "/" everywhere and is compared as it is.
# - The absolute folders a run names (models, textures, work folder) are the
#   same folders in each platform's form (Z:\... under Wine): each is replaced
#   by a placeholder, together with the separator after it.
# The dry run and unused are compared in their JSON form only: their plain
# output names texture files with the platform's separator.
#
# Usage: compare-cli.pl WINE_RUN WINE_PREFIX WINDOWS_CLI LINUX_CLI WORK_DIR INPUT...
# An INPUT is a tree (models/ or meshes/, textures/, OrigTextur.txt when it has
# one, an empty list otherwise) or a folder of such trees, or "code-pages": a
# tree made here whose model names every byte from 0x80 up, listed with --json
# in each 8-bit code page the Linux program takes among the names of every
# kind (those it lists, their cpNNNN and ibmNNNN forms, every ISO 8859 part,
# the names without a number). The JSON gives each name's text and, where that
# does not give its bytes back, the bytes: both programs must read every byte
# of every such code page alike. Exits 77 (skipped) when no Linux program is
# given or no input exists.
use strict;
use warnings;
use Cwd qw(realpath);
use File::Basename qw(basename);
use File::Copy qw(copy);
use File::Find;
use File::Path qw(make_path remove_tree);

my ($wine_run, $prefix, $windows_cli, $linux_cli, $work_root, @inputs) = @ARGV;
if (!$linux_cli || !-x $linux_cli) {
    print "no Linux kelvarn-cli to compare with (configure with -DKELVARN_REFERENCE_CLI=PATH)\n";
    exit 77;
}

my @RUNS = (
    { name => 'list',             args => ['list', '{models}'] },
    { name => 'list-json',        args => ['list', '{models}', '--json'] },
    { name => 'copy',             args => ['copy', '{models}', '{textures}'] },
    { name => 'copy-bump',        args => ['copy', '{models}', '{textures}', '--bump'] },
    { name => 'copy-bump-json',   args => ['copy', '{models}', '{textures}', '--bump', '--json'] },
    { name => 'dry-run-json',     args => ['copy', '{models}', '{textures}', '--bump', '--dry-run', '--json'] },
    { name => 'unused-json',      args => ['unused', '{models}', '{textures}', '--bump', '--json'], no_workdir => 1 },
    { name => 'copy-descriptors-json',
      args => ['copy', '{models}', '{textures}', '--bump', '--descriptors', '--json'] },
);

my @trees = map { trees_in($_) } @inputs;
if (!@trees) {
    print "no input trees: @inputs\n";
    exit 77;
}
my $differences = 0;
for my $tree (@trees) {
    for my $run (@{ $tree->{runs} // \@RUNS }) {
        $differences += compare_run($tree, $run);
    }
}
print $differences ? "$differences differences\n" : "the Windows and Linux programs agree\n";
exit($differences ? 1 : 0);

# The trees below an input folder: the folder itself, or each folder in it.
sub trees_in {
    my ($input) = @_;
    return (code_page_tree()) if $input eq 'code-pages';
    return () unless -d $input;
    my $root = realpath($input);
    return (tree($root)) if tree($root);
    return grep { defined } map { tree($_) } sort glob("$root/*");
}

sub tree {
    my ($root) = @_;
    my ($models) = grep { -d } ("$root/models", "$root/meshes");
    return undef unless $models && -d "$root/textures";
    my $orig = -f "$root/OrigTextur.txt" ? "$root/OrigTextur.txt" : undef;
    return { name => basename($root), models => $models, textures => "$root/textures", orig => $orig };
}

# The tree of the code-page sweep, with a run for each code page.
sub code_page_tree {
    my $root = "$work_root/code-pages-tree";
    remove_tree($root);
    make_path("$root/models", "$root/textures");
    my $model = "$root/models/every-byte.ogf";
    open(my $out, '>:raw', $model) or die "cannot write $model: $!\n";
    print $out "OGF\x04\0\x01";
    print $out "\0a", chr($_), "z\0models\\model_def_lplanes" for 0x80 .. 0xFF;
    close($out) or die "cannot write $model: $!\n";
    my @runs = map { { name => "list-json-$_", args => ['list', '{models}', '--json', '--codepage', $_] } }
        grep { linux_takes_code_page($_, $root) } code_page_names($root);
    return { name => 'code-pages', models => "$root/models", textures => "$root/textures", runs => \@runs };
}

# The names of every kind, from the code pages the Linux program lists.
sub code_page_names {
    my ($root) = @_;
    my $status = run_captured([$linux_cli, 'list', "$root/models", '--codepage', 'none-such'],
        "$root/refusal.out", "$root/refusal.err");
    my ($listed) = slurp("$root/refusal.err") =~ /: (windows-\d+(?:, [\w-]+)+)$/m
        or die "the Linux program lists no code page when refusing one (status $status)\n";
    my @listed = split /, /, $listed;
    my @numbers = map { /^windows-(\d+)$/ ? $1 : () } @listed;
    my %seen;
    return grep { !$seen{$_}++ } (@listed, (map { ("cp$_", "ibm$_") } @numbers), (map { "iso-8859-$_" } 1 .. 16),
        'koi8-r', 'koi8-u', 'macintosh', 'x-mac-cyrillic');
}

sub linux_takes_code_page {
    my ($name, $root) = @_;
    my @command = ($linux_cli, 'list', "$root/models", '--codepage', $name, '--json', '--workdir', $root);
    return run_captured(\@command, "$root/probe.out", "$root/probe.err") != 2;
}

# Runs both programs once with the same arguments; the number of differences.
sub compare_run {
    my ($tree, $run) = @_;
    my $label = "$tree->{name} $run->{name}";
    my %side;
    for my $platform ('linux', 'windows') {
        $side{$platform} = fresh_run($platform, $tree, $run);
    }
    my $count = 0;
    for my $part (sort keys %{ $side{linux} }) {
        my ($l, $w) = ($side{linux}{$part}, $side{windows}{$part});
        next if defined $w && $l eq $w;
        my $at = first_difference($l, $w // '');
        print STDERR "$label: $part differs at byte $at\n", excerpt('linux', $l, $at), excerpt('windows', $w, $at);
        $count++;
    }
    for my $part (grep { !exists $side{linux}{$_} } sort keys %{ $side{windows} }) {
        print STDERR "$label: $part only from Windows\n";
        $count++;
    }
    print "$label: ", ($count ? "$count differences" : 'same'), "\n";
    return $count;
}

# A run in a new work folder holding only OrigTextur.txt.
sub fresh_run {
    my ($platform, $tree, $run) = @_;
    my $work = "$work_root/$tree->{name}/$run->{name}/$platform";
    remove_tree($work);
    make_path($work);
    install_orig_list($tree, $work);
    return run_side($platform, $tree, $run, $work);
}

sub install_orig_list {
    my ($tree, $work) = @_;
    if ($tree->{orig}) {
        copy($tree->{orig}, "$work/OrigTextur.txt") or die "cannot copy $tree->{orig}: $!\n";
    } else {
        open(my $out, '>', "$work/OrigTextur.txt") or die "cannot write $work/OrigTextur.txt: $!\n";
        close($out);
    }
}

# A run of one platform's program: everything it said and wrote, normalised,
# by part name.
sub run_side {
    my ($platform, $tree, $run, $work) = @_;
    my %folders = (models => $tree->{models}, textures => $tree->{textures}, work => $work);
    my %shown = map { $_ => ($platform eq 'windows' ? wine_path($folders{$_}) : $folders{$_}) } keys %folders;
    my @args = map { my $a = $_; $a =~ s/\{(\w+)\}/$shown{$1}/g; $a } @{ $run->{args} };
    push @args, '--workdir', $shown{work} unless $run->{no_workdir};
    my @command = $platform eq 'windows' ? ($wine_run, $prefix, $windows_cli, @args) : ($linux_cli, @args);
    my $status = run_captured(\@command, "$work.out", "$work.err");
    my $separator = $platform eq 'windows' ? '\\' : '/';
    my %parts = (status => "$status\n");
    for my $stream ('out', 'err') {
        $parts{"standard $stream"} = without_folders(slurp("$work.$stream"), \%shown, $separator);
    }
    # A missing frame's or map's warning names the model and the sequence or
    # descriptor by their paths, with the platform's separators.
    $parts{'standard err'} =~ s{^(.* names the (?:frame|map) .*)$}{(my $line = $1) =~ tr[\\][/]; $line}gme;
    my $to_linux = $platform eq 'windows';
    $parts{'Spisok_Textur.txt'} = list_model_paths(slurp("$work/Spisok_Textur.txt"), $to_linux)
        if -e "$work/Spisok_Textur.txt";
    $parts{'No_Textur.txt'} = report_model_paths(slurp("$work/No_Textur.txt"), $to_linux)
        if -e "$work/No_Textur.txt";
    my $textures = "$work/textures";
    find({ no_chdir => 1, wanted => sub {
        return unless -f $_;
        (my $relative = $_) =~ s{^\Q$textures\E/}{};
        $parts{"textures/$relative"} = slurp($_);
    }}, $textures) if -d $textures;
    return \%parts;
}

# The Wine form of an absolute Linux path: drive Z: is the root folder.
sub wine_path {
    my ($path) = @_;
    (my $wine = "Z:$path") =~ s{/}{\\}g;
    return $wine;
}

# The text with each folder (as the program was given it, also as a JSON
# string holds it) replaced by its placeholder.
sub without_folders {
    my ($text, $shown, $separator) = @_;
    for my $name (sort { length($shown->{$b}) <=> length($shown->{$a}) } keys %$shown) {
        my $folder = $shown->{$name};
        (my $in_json = $folder) =~ s/\\/\\\\/g;
        (my $separator_in_json = $separator) =~ s/\\/\\\\/g;
        $text =~ s/\Q$in_json$separator_in_json\E/<$name>\//g;
        $text =~ s/\Q$folder$separator\E/<$name>\//g;
        $text =~ s/\Q$in_json\E/<$name>/g;
        $text =~ s/\Q$folder\E/<$name>/g;
    }
    return $text;
}

# The list with Windows separators in its model paths made "/".
sub list_model_paths {
    my ($text, $to_linux) = @_;
    return $text unless $to_linux;
    my @lines = split /\r\n/, $text, -1;
    for my $n (1 .. $#lines - 1) {
        $lines[$n] =~ tr{\\}{/} if $lines[$n - 1] eq '#' x 21 && $lines[$n + 1] eq 'Textures-------------';
    }
    return join("\r\n", @lines);
}

# The report with Windows separators in its model paths made "/".
sub report_model_paths {
    my ($text, $to_linux) = @_;
    return $text unless $to_linux;
    my @lines = split /\r\n/, $text, -1;
    my $model = 0;
    for my $n (3 .. $#lines) {
        next unless $lines[$n - 1] eq '' && $lines[$n] =~ /^(\d+): /;
        $1 == ++$model or die "No_Textur.txt: model $1 where $model was expected; cannot tell its paths\n";
        $lines[$n] =~ tr{\\}{/};
    }
    return join("\r\n", @lines);
}

# Runs command with its standard output and error in files; its exit status.
sub run_captured {
    my ($command, $out, $err) = @_;
    my $pid = fork() // die "cannot fork: $!\n";
    if ($pid == 0) {
        open(STDIN, '<', '/dev/null');
        open(STDOUT, '>', $out) or die "cannot write $out: $!\n";
        open(STDERR, '>', $err) or die "cannot write $err: $!\n";
        exec(@$command) or die "cannot start $command->[0]: $!\n";
    }
    waitpid($pid, 0);
    return $? & 127 ? "signal " . ($? & 127) : $? >> 8;
}

sub slurp {
    my ($path) = @_;
    open(my $in, '<:raw', $path) or die "cannot read $path: $!\n";
    local $/;
    my $bytes = <$in>;
    return $bytes // '';
}

sub first_difference {
    my ($a, $b) = @_;
    my $at = 0;
    $at++ while $at < length($a) && $at < length($b) && substr($a, $at, 1) eq substr($b, $at, 1);
    return $at;
}

# One side's text around where the two differ, for the log.
sub excerpt {
    my ($platform, $text, $at) = @_;
    return "  $platform: <none>\n" unless defined $text;
    my $start = $at > 200 ? $at - 200 : 0;
    my $shown = substr($text, $start, 400);
    $shown =~ s/([^\x20-\x7e\n])/sprintf('\\x%02x', ord($1))/ge;
    return "  $platform: $shown\n";
}
