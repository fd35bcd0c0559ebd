#!/usr/bin/perl
# Checks kelvarn-cli's copy with descriptors on real trees against what a
# descriptor reader of its own here finds: every descriptor of a texture file
# copied, every map those descriptors name that the textures folder holds,
# byte for byte, the maps found nowhere counted, and without --descriptors
# no descriptor and the same outputs as before. Then the real descriptors
# that are not well formed, each beside an image of its own.
# Usage: check-corpus-descriptors.pl KELVARN_CLI CORPUS_DIR WORK_DIR; exits 77 when the corpus is absent.
use strict;
use warnings;
use File::Find;
use File::Path qw(make_path remove_tree);
use File::Basename qw(dirname);
use JSON::PP;

my ($cli, $corpus, $work) = @ARGV;
exit 77 unless -d $corpus;
my @trees = grep { -d "$_/meshes" && -d "$_/textures" } sort glob("$corpus/*");
exit 77 unless @trees;

my $failures = 0;
sub fail { print STDERR "$_[0]\n"; $failures++; }

sub slurp {
    my ($path) = @_;
    open(my $in, '<:raw', $path) or die "$path: $!\n";
    local $/;
    return scalar <$in>;
}

# Every file below a folder: its relative path ("/" between folders) to its bytes.
sub files_below {
    my ($root) = @_;
    my %files;
    return \%files unless -d $root;
    find({ no_chdir => 1, wanted => sub {
        return unless -f $_;
        (my $relative = $File::Find::name) =~ s{^\Q$root\E/}{};
        $files{$relative} = slurp($_);
    }}, $root);
    return \%files;
}

# A descriptor's names as a list of [role, name]: chunks of a u32 id and a u32
# size; reading stops at a chunk that runs past the end; the first chunk of
# each id tells; a name counts only when it ends inside its chunk.
sub descriptor_maps {
    my ($bytes, $bump) = @_;
    my (%seen, %name);
    my $at = 0;
    while ($at + 8 <= length $bytes) {
        my ($id, $size) = unpack('VV', substr($bytes, $at, 8));
        last if $at + 8 + $size > length $bytes;
        my $payload = substr($bytes, $at + 8, $size);
        $at += 8 + $size;
        next if $seen{$id}++;
        if ($id == 0x815 || $id == 0x818) {
            $name{$id} = $1 if $payload =~ /^([^\0]*)\0/s;
        } elsif ($id == 0x817 && $size >= 8) {
            my $mode = unpack('V', substr($payload, 4, 4));
            $name{$id} = $1 if substr($payload, 8) =~ /^([^\0]*)\0/s && ($mode == 2 || $mode == 3);
        }
    }
    my @maps;
    push @maps, ['detail', $name{0x815}] if defined $name{0x815} && length $name{0x815};
    if ($bump && defined $name{0x817} && length $name{0x817}) {
        push @maps, ['bump', $name{0x817}], ['bump#', "$name{0x817}#"];
    }
    push @maps, ['normal', $name{0x818}] if defined $name{0x818} && length $name{0x818};
    return @maps;
}

# The textures folder's files by their lower-case relative path.
sub source_index {
    my ($textures) = @_;
    my %index;
    $index{lc $_} = $_ for keys %{ files_below($textures) };
    return \%index;
}

# Runs a copy in a fresh work folder with an empty OrigTextur.txt; returns its status, its JSON and the folder.
sub run_copy {
    my ($name, $models, $textures, @options) = @_;
    my $folder = "$work/descriptors/$name";
    remove_tree($folder);
    make_path($folder);
    open(my $orig, '>', "$folder/OrigTextur.txt") or die "$folder: $!\n";
    close $orig;
    my $json = `"$cli" copy "$models" "$textures" @options --json --workdir "$folder" 2>"$folder.err"`;
    my $status = $? >> 8;
    return ($status, decode_json($json), $folder);
}

# The file a texture name resolves to below the textures folder: .dds, else .seq.
sub texture_file {
    my ($index, $name) = @_;
    (my $path = lc $name) =~ s{\\}{/}g;
    return $index->{"$path.dds"} // $index->{"$path.seq"};
}

sub check_tree {
    my ($tree) = @_;
    my ($models, $textures) = ("$tree/meshes", "$tree/textures");
    my $index = source_index($textures);
    (my $label = $tree) =~ s{.*/}{};
    my ($plain_status, $plain, $plain_dir) = run_copy("$label-plain", $models, $textures);
    my $plain_files = files_below("$plain_dir/textures");
    fail("$label: a descriptor was copied without --descriptors") if grep { /\.thm$/i } keys %$plain_files;
    fail("$label: the JSON tells descriptors without --descriptors")
        if grep { exists $_->{descriptor} } @{ $plain->{textures} };
    fail("$label: the summary counts maps without --descriptors") if exists $plain->{summary}{mapsMissing};
    for my $bump (0, 1) {
        my @bump = $bump ? ('--bump') : ();
        my $run = "$label" . ($bump ? ' --bump' : '') . ' --descriptors';
        my ($base_status, $base, $base_dir) = $bump ? run_copy("$label-bump", $models, $textures, @bump)
            : ($plain_status, $plain, $plain_dir);
        my ($status, $report, $dir) = run_copy("$label-descriptors-$bump", $models, $textures, @bump, '--descriptors');
        fail("$run: status $status, not $base_status") if $status != $base_status;
        my $base_files = files_below("$base_dir/textures");
        my $copied = files_below("$dir/textures");
        for my $file (sort keys %$copied) {
            fail("$run: $file differs from its source") if $copied->{$file} ne slurp("$textures/$file");
        }
        for my $file (sort keys %$base_files) {
            fail("$run: $file, copied without --descriptors, is not") unless exists $copied->{$file};
        }
        my (%named, %missing, %maps, $descriptors);
        for my $file (sort keys %$copied) {
            (my $stem = $file) =~ s/\.[^.\/]*$//;
            if ($file =~ /\.(dds|seq)$/i) {
                my $descriptor = $index->{lc "$stem.thm"};
                fail("$run: the descriptor $descriptor of $file is not copied")
                    if defined $descriptor && !exists $copied->{$descriptor};
                next;
            }
            next unless $file =~ /\.thm$/i;
            $descriptors++;
            for my $map (descriptor_maps($copied->{$file}, $bump)) {
                my $name = $map->[1];
                $named{lc($name =~ s{\\}{/}gr)} = 1;
                my $found = texture_file($index, $name);
                if (!defined $found) { $missing{$name} = 1; next; }
                fail("$run: $found, the $map->[0] map $file names, is not copied") unless exists $copied->{$found};
                $maps{$found} = 1;
            }
        }
        for my $file (sort keys %$copied) {
            next if exists $base_files->{$file} || $file =~ /\.thm$/i;
            (my $name = lc $file) =~ s/\.[^.\/]*$//;
            fail("$run: $file is copied, yet neither a descriptor nor a map") unless $named{$name};
        }
        my $added = keys(%$copied) - keys(%$base_files);
        my $missing = keys %missing;
        fail("$run: $report->{summary}{mapsMissing} maps missing, not $missing")
            if ($report->{summary}{mapsMissing} // -1) != $missing;
        fail("$run: No_Textur.txt differs from the copy's without --descriptors")
            if (-e "$base_dir/No_Textur.txt" ? slurp("$base_dir/No_Textur.txt") : '')
                ne (-e "$dir/No_Textur.txt" ? slurp("$dir/No_Textur.txt") : '');
        printf "%s: %d descriptors and %d maps copied (%d files more than without --descriptors), %d maps missing\n",
            $run, $descriptors // 0, scalar(keys %maps), $added, $missing;
    }
}

# Each real descriptor that is not well formed, beside an image of its own,
# named by one model: copied whole, its maps the ones read here, no problem.
sub check_malformed {
    my $textures = "$work/descriptors/malformed-textures";
    my $models = "$work/descriptors/malformed-models";
    remove_tree($textures, $models);
    make_path($textures, $models);
    my (@names, %expected);
    for my $tree (@trees) {
        my $all = files_below("$tree/textures");
        for my $file (sort grep { /\.thm$/i } keys %$all) {
            my $bytes = $all->{$file};
            my ($at, $whole) = (0, 1);
            while ($at < length $bytes) {
                if ($at + 8 > length $bytes) { $whole = 0; last; }
                my ($id, $size) = unpack('VV', substr($bytes, $at, 8));
                if ($at + 8 + $size > length $bytes) { $whole = 0; last; }
                $at += 8 + $size;
            }
            next if $whole;
            my $name = 'bad\\t' . scalar(@names);
            push @names, $name;
            make_path("$textures/bad");
            for (["$textures/bad/t" . $#names . '.thm', $bytes], ["$textures/bad/t" . $#names . '.dds', 'image']) {
                open(my $out, '>:raw', $_->[0]) or die "$_->[0]: $!\n";
                print $out $_->[1];
            }
            $expected{$name} = join(' ', map { "$_->[0]=$_->[1]" } descriptor_maps($bytes, 1));
        }
    }
    my $model = "OGF\x04\x00\x01" . join('', map { "\x10\x00$_\0models\\model_def_lplanes\0" } @names) . "\xff\xfe\0\0";
    open(my $out, '>:raw', "$models/m.ogf") or die "$models: $!\n";
    print $out $model;
    close $out;
    my ($status, $report, $dir) = run_copy('malformed', $models, $textures, '--bump', '--descriptors');
    fail("malformed descriptors: status $status") if $status != 0;
    my $copied = files_below("$dir/textures");
    for my $texture (@{ $report->{textures} }) {
        (my $file = $texture->{name}) =~ s{\\}{/}g;
        fail("malformed descriptors: $file.thm not copied whole")
            if ($copied->{"$file.thm"} // '') ne slurp("$textures/$file.thm");
        my $maps = join(' ', map { "$_->{role}=$_->{name}" } @{ $texture->{descriptor}{maps} // [] });
        fail("malformed descriptors: $texture->{name} names '$maps', not '$expected{$texture->{name}}'")
            if $maps ne $expected{$texture->{name}};
    }
    fail('malformed descriptors: ' . @{ $report->{textures} } . ' names, not ' . @names)
        if @{ $report->{textures} } != @names;
    printf "%d real descriptors not well formed read as here\n", scalar @names;
}

check_tree($_) for @trees;
check_malformed();
exit($failures ? 1 : 0);
